# Array work: a sieve and an insertion sort.
def main():
    n = 1000000
    flags = [False] * (n + 1)
    count = 0
    for i in range(2, n + 1):
        if not flags[i]:
            count = count + 1
            for j in range(i * 2, n + 1, i):
                flags[j] = True
    a = [0] * 2000
    for i in range(0, 2000):
        a[i] = (i * 7919) % 2003
    for i in range(1, 2000):
        key = a[i]
        j = i - 1
        while j >= 0:
            if a[j] <= key:
                break
            a[j + 1] = a[j]
            j = j - 1
        a[j + 1] = key
    return str(count) + " " + str(a[0]) + " " + str(a[1999])
