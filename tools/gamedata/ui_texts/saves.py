"""The notice of failing saves, and the import and backup parts of the settings."""

TEXTS = {
    "Notice_SaveFailed": "Your progress is not being saved: {0}. The game keeps trying.",
    "Notice_SaveFault_Full": "the disk is full",
    "Notice_SaveFault_ReadOnly": "the save file can only be read",
    "Notice_SaveFault_Busy": "another program holds the save file",
    "Notice_SaveFault_Damaged": "the save file is damaged",
    "Notice_SaveFault_TooLarge": "the game is too large to save",
    "Notice_SaveFault_Other": "the save file cannot be written",
}
