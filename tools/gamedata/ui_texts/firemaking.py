"""Words of the firemaking screen and of the log chooser."""

TEXTS = {
    "Text_Firemaking_NoLog": "No log chosen",
    "Text_Firemaking_ChooseLogHint": "Choose a log to burn. Only logs you hold and have the level for are offered.",
    "Text_Firemaking_SelectWood": "Choose log",
    "Text_Firemaking_Held": "In bank: {0}",
    "Text_Firemaking_Burn": "Burn",
    "Text_Firemaking_Bonfire": "Light bonfire ({0} logs)",
    "Text_Firemaking_BonfireDesc": "A bonfire raises the experience of every burn while it lasts. It needs {0} logs of the chosen kind in the bank and uses none of them.",
    "Text_SelectWood_Title": "Choose a log",
    "Text_SelectWood_Empty": "You hold no logs you can burn yet. Cut some trees first.",
}
