# Nested loops with integer and floating arithmetic.
def main():
    total = 0
    x = 0
    for i in range(1, 2001):
        for j in range(1, 1001):
            total = (total + i * j) % 1000003
            x = x + j / i
    return str(total) + " " + str(int(x))
