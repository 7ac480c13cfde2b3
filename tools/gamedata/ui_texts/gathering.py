"""Words of the fishing and mining screens."""

TEXTS = {
    "Text_StartFishing": "Fish here",
}
