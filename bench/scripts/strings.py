# String building, slicing and searching.
def main():
    s = ""
    found = 0
    for i in range(1, 300001):
        s = s + chr(65 + i % 26)
        if len(s) > 2000:
            s = s[1000:]
        if s.find("XYZ") >= 0:
            found = found + 1
    parts = s.lower().split("a")
    return str(found) + " " + str(len(parts) - 1) + " " + str(len(s.replace("B", "bb")))
