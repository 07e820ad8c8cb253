# Two-dimensional tables: grown a row at a time, then read and written by row
# and column.
def main():
    cols = 6
    rows = 40000
    t = [[None] * cols]
    for r in range(0, rows):
        if r > len(t) - 1:
            t.append([None] * cols)
        for c in range(0, cols):
            t[r][c] = (r * 31 + c * 17) % 101
    for r in range(0, rows):
        total = 0
        for c in range(0, cols - 1):
            total = total + t[r][c]
        t[r][cols - 1] = total
    total = 0
    best = 0
    for r in range(1, rows):
        if t[r][cols - 1] > t[best][cols - 1]:
            best = r
        total = total + t[r][cols - 1] - t[r - 1][0]
    return str(total) + " " + str(best) + " " + str(len(t) - 1)
