# Text built piece by piece: lists joined with separators in loops, a line
# grown at its front and its end, and one text taken apart again.
def main():
    total = 0
    for i in range(1, 3001):
        lst = ""
        for j in range(1, 13):
            if lst != "":
                lst += ", "
            lst += "Skill" + str(j) + " +" + str((i + j) % 17)
        line = "Skills: " + lst
        line = "<b>" + line + "</b>"
        total += len(line)
    block = ""
    for i in range(1, 20001):
        block += "Line " + str(i) + "\r\n"
    parts = block.split("\r\n")
    for p in parts:
        if "7" in p:
            total = total + 1
    return str(total) + " " + str(len(block))
