"""Words of the cooking screen and its recipe popup."""

TEXTS = {
    "Text_Cooking_ChooseRecipe": "Choose a recipe",
    "Text_Cooking_Change": "Change",
    "Text_Cooking_Ingredients": "Ingredients",
    "Text_Cooking_NoIngredients": "No ingredients",
    "Text_Cooking_Now": "Cooking now",
    "Text_Cooking_Auto": "Cooking automatically",
    "Text_Cooking_PerfectOn": "Perfect dishes: on",
    "Text_Cooking_PerfectOff": "Perfect dishes: off",
    "Text_Cooking_Stack": "Collect {0}",
    "Text_Cooking_Select": "Select",
}
