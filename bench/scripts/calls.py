# Procedure calls: recursion and a small helper called in a loop.
def fib(n):
    if n < 2:
        return n
    else:
        return fib(n - 1) + fib(n - 2)

def clamp(v, lo, hi):
    if v < lo:
        return lo
    elif v > hi:
        return hi
    else:
        return v

def main():
    total = 0
    for i in range(1, 300001):
        total = total + clamp(i % 100, 10, 90)
    return str(fib(24)) + " " + str(total)
