"""Words of the progression lists of a skill."""

TEXTS = {
    "Text_SkillLevelUnlocked_Title": "{0} unlocks",
    "Text_ProficiencyCheckPoint_Title": "{0} pool checkpoints",
    "Text_UseProficiency_Title": "Spend {0} pool",
    "Text_HideMaxLevels": "Hide level 99",
    "Text_MasteryLevel_Title": "{0} mastery",
}
