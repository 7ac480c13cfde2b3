"""Words shared by every skill screen."""

TEXTS = {
    "Text_Stop": "Stop",
}
