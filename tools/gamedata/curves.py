"""Level curves.

Skill levels: the experience from level l to l + 1 is floor(30 * l + 45 * 1.112 ** l).
The linear term keeps the first levels quick (level 2 after 80 experience, about half a
minute of cutting normal trees); the geometric term makes every later level about 11 %
dearer than the one before, so level 99 needs 14.9 million experience in total.

Mastery levels (one per task): floor(5 * l + 10 * 1.115 ** l) per level, 4.2 million in
total. Mastery experience per action grows with the mastery level itself, so the steeper
ratio keeps the top mastery levels a long-term goal.
"""


def _table(linear, base, ratio):
    rows = []
    total = 0
    for level in range(1, 100):
        rows.append({"Level": level, "Exp": total})
        total += int(linear * level + base * ratio ** level)
    return rows


SKILL_LEVEL = _table(30, 45, 1.112)
MASTERY_LEVEL = _table(5, 10, 1.115)


def skill_exp(level):
    return SKILL_LEVEL[level - 1]["Exp"]


def mastery_exp(level):
    return MASTERY_LEVEL[level - 1]["Exp"]
