"""The header of the skill screens: the level and the way to the next."""

TEXTS = {
    "Goal_Level": "Level {0}",
    "Goal_ExpNeeded": "{0} XP to level {1}",
    "Goal_MaxLevel": "Highest level reached",
    "Goal_ExpPerHour": "{0} XP/h",
    "Goal_TimeToLevel": "next in {0}",
    "Goal_NoTask": "Start a task to see the pace",
    "Goal_NoPaceFarming": "Harvested crops give the experience",
}

# The offline reward view.
TEXTS.update({
    "Offline_TimerCapped": "While you were away ({0} of {1} counted):",
    "Offline_SkillLevelOne": "{0} +1 level ({2} -> {3})",
})
