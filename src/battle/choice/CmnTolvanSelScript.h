#pragma once

#include "battle/choice/HeroLists.h"
#include "engine/scene/Component.h"

namespace engine {
class Scrollbar;
class ScrollView;
}  // namespace engine

class Cmn2DScript;
class CmnBattleScanSelButtonScript;
class CmnTolvanDialogScript;

/// A row of heroes that scrolls sideways. Each opens a dialog that leads to its scan.
class CmnTolvanSelScript : public engine::Component {
public:
    static void Reflect(engine::Type<CmnTolvanSelScript>& type);

    /// Makes a button for each hero, on a node with the name of its CHAR_NO.
    void init(std::vector<ST_TOLVAN_INFO> list);
    void destroy();

    void OnClick_In2D();
    void OnClick_Out2D();
    void OnValueChanged();
    /// Opens the single dialog for an `isSingleScan` hero, if there is one, and else the other.
    void OnClick_InTolvanDialog(CHAR_NO charNo, const std::string& nadrel1Str, const std::string& nadrel2Str,
                                const std::string& toyCode1Str, const std::string& toyCode2Str,
                                const std::string& beltType, bool isSingleScan);

private:
    void AddButton(const ST_TOLVAN_INFO& hero);

    engine::Ref<Cmn2DScript> m_Cmn2DScript;
    engine::Ref<CmnTolvanDialogScript> m_TolvanDialog;
    engine::Ref<CmnTolvanDialogScript> m_TolvanSingleDialog;  ///< For `isSingleScan` heroes; optional.
    engine::Ref<engine::SceneNode> m_ContentObj;
    engine::Ref<engine::SceneNode> m_TolvanButtonTemplate;  ///< Keep it below an inactive node.
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::Scrollbar> m_Scrollbar;
    engine::Ref<engine::SceneNode> m_AllLockedMsgObj;

    std::vector<engine::Ref<CmnBattleScanSelButtonScript>> m_ButtonObjList;
    std::vector<ST_TOLVAN_INFO> m_TolvanInfoList;
};
