# Property and method calls on a few long-lived class instances: properties
# read and written, methods that call other methods through self, and objects
# held in a list and reached through a property of another object.
class Skill:
    def __init__(self):
        self.name = None
        self._ranks = None

    @property
    def ranks(self):
        return self._ranks

    @ranks.setter
    def ranks(self, v):
        self._ranks = v

    def bonus(self, modifier):
        return self._ranks + modifier


class Character:
    def __init__(self):
        self._dex = 14
        self._skills = []
        for i in range(10):
            s = Skill()
            s.name = "Skill" + str(i)
            s.ranks = 0
            self._skills.append(s)

    @property
    def dex(self):
        return self._dex

    def skill_at(self, i):
        return self._skills[i]

    def modifier(self):
        return (self.dex - 10) // 2

    def add_rank(self, i):
        self._skills[i].ranks = self._skills[i].ranks + 1

    def total(self, i):
        return self._skills[i].bonus(self.modifier())


def main():
    c = Character()
    total = 0
    for i in range(1, 100001):
        k = i % 10
        c.add_rank(k)
        total = total + c.total(k) + c.skill_at(k).ranks
    return str(total) + " " + c.skill_at(3).name + " " + str(c.skill_at(3).ranks)
