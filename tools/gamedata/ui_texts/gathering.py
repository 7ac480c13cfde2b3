"""Words of the fishing and mining screens."""

TEXTS = {
    "Text_StartFishing": "Fish here",
    "Text_ChooseFishingSpot": "Choose a spot to fish",
    "Text_RockRespawn": "Full again in {0}",
}
