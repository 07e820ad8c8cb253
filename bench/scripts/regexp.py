# Global RegExp searches over a long text with a lone surrogate in it: a
# match at every character, the words, and each pair of words swapped.
import re


def main():
    half = "Alpha beta, gamma 42; " * 3000
    s = half + "\ud800" + half
    chars = len(re.findall(".", s))
    words = len(re.findall(r"\w+", s))
    swapped = re.sub(r"(\w+) (\w+)", r"\2 \1", s)
    return str(chars) + " " + str(words) + " " + str(len(swapped)) + " " + swapped[:20]
