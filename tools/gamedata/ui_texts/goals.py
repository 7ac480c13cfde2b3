"""The header of the skill screens: the level and the way to the next."""

TEXTS = {
    "Goal_Level": "Level {0}",
    "Goal_ExpNeeded": "{0} XP to level {1}",
    "Goal_MaxLevel": "Highest level reached",
    "Goal_ExpPerHour": "{0} XP/h",
    "Goal_TimeToLevel": "next in {0}",
    "Goal_NoTask": "Start a task to see the pace",
}
