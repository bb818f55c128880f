#pragma once

#include <memory>

#include "cards/CardEnums.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneNode;
}
class Player;
class TolvanModel;

/// A hero who stands at ease in the binder, and strikes a pose when tapped. Every call is harmless while
/// there is no model.
class DisplayedHero {
public:
    DisplayedHero();
    ~DisplayedHero();

    /// Replaces the hero. The load goes on in Update.
    void Load(CHAR_NO charNo);
    bool IsLoadEnd() const;
    /// Once it has loaded: puts the model on `stand`, at ease.
    void Place(engine::SceneNode& stand);
    void Delete();

    /// In each frame in which the hero loads or is shown. A finished pose goes back to the idle motion.
    void Update();

    /// At once, without blending.
    void PlayIdle();
    /// One of three motions, never the one before. False while a motion is still playing.
    bool PlayRandomMotion();
    void StopMotion();
    bool IsMotionEnd() const;

    /// Degrees about the vertical axis.
    float Turn() const;
    void SetTurn(float degrees);

private:
    std::unique_ptr<Player> m_Player;
    engine::Ref<TolvanModel> m_Model;
    engine::Ref<engine::SceneNode> m_ModelObj;
    int m_oldMot_idx = 0;  ///< The last random motion, 0 to 2.
};
