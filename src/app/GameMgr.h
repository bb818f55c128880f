#pragma once

/// Holds whether a game is being played.
class GameMgr {
public:
    bool OnPlaying() const { return m_bIsOnPlaying; }
    void CallGameStart() { m_bIsOnPlaying = true; }
    void CallGameEnd() { m_bIsOnPlaying = false; }

    // The life cycle that all the root's managers share; this one has nothing to do in it.
    void Init() {}
    void Reset() {}
    void Update() {}
    void Delete() {}

private:
    bool m_bIsOnPlaying = false;
};
