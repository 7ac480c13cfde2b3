#pragma once
// Which kind of screen shows (lobby or sub screen) and which skill the sub
// screen shows, as two reactive values every screen part follows.
#include <string>

#include "platform/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "data/Enums.h"
#include "platform/Observable.h"

namespace ag {

class ScreenManager : public AbstractManager<ScreenManager> {
public:
    // Holds a ScreenType value; None until the manager initializes.
    ObscuredIntReactiveProperty ScreenType{0};
    // Holds the SkillType of the sub screen; kept while the lobby shows.
    ObscuredIntReactiveProperty skillType{0};

    void Initialize() override;

    static void SetScreen(ag::ScreenType screenType);
    // Opens the skill's screen when it has one; otherwise an error line and
    // the "wait for the update" toast, and nothing changes.
    static void SetScreen(SkillType skill);
    // "Lobby" shows the lobby; the names of the sub screens show the sub
    // screen without changing its skill; any other name does nothing.
    static void SetScreen(const std::string& viewName);

    void SetScreenType(ag::ScreenType screenType);
    static ag::ScreenType GetScreenType();
    static SkillType GetSkillType();

    // Fires whenever the skill or the screen kind changes, and twice at
    // subscription (once per value); carries the current screen kind.
    static Observable<ag::ScreenType> ObservableScreenType();
    // The same merged stream carrying the current skill of the sub screen.
    static Observable<SkillType> ObservableSkillType();

    static bool IsAbleToAccess(SkillType skill);
    static bool IsMasteryButtonActive(SkillType skill);
};

}  // namespace ag
