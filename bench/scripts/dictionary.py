# Dictionary work: word counts over generated keys.
def main():
    d = {}
    for i in range(1, 200001):
        k = "k" + str(i % 5000)
        if k in d:
            d[k] = d[k] + 1
        else:
            d[k] = 1
    total = 0
    for k in list(d.keys()):
        total = total + d[k]
    return str(len(d)) + " " + str(total)
