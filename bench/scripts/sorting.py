# Sorting by hand: a selection sort of names, a bubble sort of numbers, and
# the rows of a two-dimensional table sorted by one column.
def main():
    names = [None] * 800
    for i in range(800):
        names[i] = "N" + str((i * 7919) % 1009)
    for i in range(799):
        best = i
        for j in range(i + 1, 800):
            if names[j].lower() < names[best].lower():
                best = j
        tmp = names[i]; names[i] = names[best]; names[best] = tmp
    nums = [0] * 1500
    for i in range(1500):
        nums[i] = (i * 104729) % 1499
    n = 1499
    for i in range(n):
        for j in range(n - i):
            if nums[j] > nums[j + 1]:
                tmp = nums[j]; nums[j] = nums[j + 1]; nums[j + 1] = tmp
    t = [[None] * 800 for _ in range(3)]
    for i in range(800):
        t[0][i] = "Row" + str(i)
        t[1][i] = (i * 31) % 797
        t[2][i] = i % 7
    for i in range(799):
        for j in range(799 - i):
            if t[1][j] > t[1][j + 1]:
                for c in range(3):
                    tmp = t[c][j]; t[c][j] = t[c][j + 1]; t[c][j + 1] = tmp
    return names[0] + " " + names[799] + " " + str(nums[0]) + " " + str(nums[1499]) + " " + t[0][0] + " " + t[0][799]
