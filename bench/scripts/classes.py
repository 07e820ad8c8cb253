# Class instances: objects made in a loop, property get/set and method calls.
class Creature:
    def __init__(self):
        self._hp = 0
        self._level = 1
        self.name = None

    @property
    def hit_points(self):
        return self._hp

    @hit_points.setter
    def hit_points(self, v):
        if v < 0:
            v = 0
        self._hp = v

    @property
    def level(self):
        return self._level

    def level_up(self, die_size):
        self._level = self._level + 1
        self._hp = self._hp + (self._level * 7) % die_size + 1

    def hits(self, armour_class):
        return self._level + 10 >= armour_class


def main():
    total = 0
    hits = 0
    party = [None] * 100
    for i in range(1, 30001):
        c = Creature()
        c.name = "Orc"
        c.hit_points = i % 13
        for j in range(1, 6):
            c.level_up(8)
            if c.hits(14):
                hits = hits + 1
        c.hit_points = c.hit_points - 30
        total = total + c.hit_points + c.level
        party[i % 100] = c
    return str(total) + " " + str(hits) + " " + party[7].name
