"""Words of the farming screen and its seed popup."""

TEXTS = {
    "Text_Farming_Locked": "Locked",
    "Text_Farming_Unlock": "Unlock",
    "Text_Farming_Empty": "Empty plot",
    "Text_Farming_Plant": "Plant",
    "Text_Farming_Start": "Start growing",
    "Text_Farming_Destroy": "Dig up",
    "Text_Farming_Harvest": "Harvest",
    "Text_Farming_AddCompost": "+ Compost",
    "Text_Farming_AddGloop": "+ Gloop",
    "Text_Farming_GrowthTime": "Grows in {0}",
    "Text_Farming_ChooseSeed": "Choose a seed",
    "Text_Farming_NoSeeds": "You hold no seeds you can plant here.",
    "Text_Farming_Held": "Held {0}",
}
