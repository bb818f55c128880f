#pragma once

#include "cards/ScreenSteps.h"
#include "cards/database/CardRecords.h"
#include "engine/scene/Component.h"

namespace engine {
class RichTextLabel;
class Scrollbar;
class ScrollView;
}  // namespace engine

class Cmn2DScript;
class CmnSortButtonScript;
class StampDetallScript;

enum class StampSetJob { IDLE, INIT_FIRST, INIT, STAMP_IN, STAMP_LIST, END, END_WAIT };

/// The list of released stamps. Its cells, and so their pictures, exist only while it is open.
class StampSetScript : public engine::Component, public ScreenSteps<StampSetJob> {
public:
    static void Reflect(engine::Type<StampSetScript>& type);

    /// Reads the list afresh from the database.
    void In2D() {
        m_Jobno = JOBNO::INIT_FIRST;
        m_IsFirst = false;
    }
    void Out2D();
    /// Rebuilds the cells from the list last read.
    void Initialize() { MakeDispStampList(); }

    void OnClick_SortButton();
    /// By index in the list as it was built, which a sort does not change.
    void OnClick_StampInfo(int idx);
    void OnClick_StampInfoClose();
    /// The scroll bar's.
    void OnValueChanged();

private:
    void OnUpdate() override;

    void MakeDispStampList();
    void AddCell(int idx);
    void BringCellsIn();
    void destroy();

    engine::Ref<Cmn2DScript> m_Cmn2D_StampSet;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::Scrollbar> m_Scrollbar;
    engine::Ref<engine::SceneNode> m_ContentObj;
    engine::Ref<engine::SceneNode> m_StampListObj;  ///< Cloned for each cell. Keep it below an inactive node.
    engine::Ref<CmnSortButtonScript> m_SortButton;
    engine::Ref<engine::SceneNode> m_EmptyMessage;
    engine::Ref<StampDetallScript> m_StampDetallSet;
    engine::Ref<engine::RichTextLabel> m_HaveCount;

    bool m_IsFirst = true;  ///< Until the list is first opened.
    std::vector<ST_STAMP_INFO> m_StampList;
    std::vector<engine::Ref<Cmn2DScript>> m_StampObjList;  ///< The cells, in the same order.
    int m_ScanCount = 0;
    bool m_IsSortAsending = true;
};
