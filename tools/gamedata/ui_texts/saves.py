"""The notice of failing saves, and the import and backup parts of the settings."""

TEXTS = {
    "Notice_SaveFailed": "Your progress is not being saved: {0}. The game keeps trying.",
    "Notice_SaveFault_Full": "the disk is full",
    "Notice_SaveFault_ReadOnly": "the save file can only be read",
    "Notice_SaveFault_Busy": "another program holds the save file",
    "Notice_SaveFault_Damaged": "the save file is damaged",
    "Notice_SaveFault_TooLarge": "the game is too large to save",
    "Notice_SaveFault_Other": "the save file cannot be written",
    "Start_KeptAsideFile": "Your saved game could not be read, so a new game was started. The old save file was kept as {0}.",
    "Start_KeptAsideRecord": "Your saved game could not be read, so a new game was started. The old one was kept in the save file as \"{0}\".",
}

TEXTS.update({
    "Settings_Backups": "Backups",
    "Settings_NoBackups": "No backups yet",
    "Settings_Restore": "Restore",
    "Settings_BackupRow": "{0}\nlevel {1} · {2}",
    "Settings_RestoreFailed": "The backup of {0} could not be read",
    "Settings_TheImport": "the pasted save",
    "Settings_TheBackup": "the backup of {0}",
    "Settings_NoGame": "no game",
    "Settings_Never": "never",
    "Settings_Game": "total level {0}, {1} gold, last played {2}",
    "Settings_GamePlayed": "total level {0}, {1} gold, {2} played, last played {3}",
    "Settings_ReplaceQuestion": "Replace your game ({0}) with {1} ({2})? Your game is kept as a backup.",
    "Settings_Replace": "Replace",
})
