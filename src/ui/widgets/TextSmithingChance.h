#pragma once
// The two smithing chances of one recipe ("P0", normal font): the double-output
// chance and the chance to keep the ingredients. Both follow `_targetKey` and
// the Smithing mastery level of that key; a key without a Contents_Smithing
// record leaves the text unchanged.
#include <string>

#include "platform/ReactiveProperty.h"
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Contents_Smithing;

class TextSmithingChanceBase : public BoundWidget {
public:
    // The inner subscription is released through the until-disabled bag, which
    // must run while this object's members still exist.
    ~TextSmithingChanceBase() override { untilDisabled_.Dispose(); }

    StringReactiveProperty _targetKey{std::string()};

    TextElement _text;

    void SetTargetKey(const std::string& key) { _targetKey.SetValue(key); }

protected:
    void Bind() override;
    virtual float Chance(const Contents_Smithing& record) const = 0;

private:
    void Render(const std::string& key);
    Subscription disposable_;
};

class TextSmithingDoubleChance : public TextSmithingChanceBase {
protected:
    float Chance(const Contents_Smithing& record) const override;
};

class TextSmithingIngredientChance : public TextSmithingChanceBase {
protected:
    float Chance(const Contents_Smithing& record) const override;
};

}  // namespace ag
