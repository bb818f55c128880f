#pragma once

#include <list>

#include "engine/scene/SceneNode.h"

class ICameraObject;
class MasterCameraManager;

/// An owner's place on the master camera's control stack. It leaves the stack when it is destroyed.
class CameraControlNode {
public:
    explicit CameraControlNode(ICameraObject& owner) : m_Owner(owner) {}
    CameraControlNode(const CameraControlNode&) = delete;
    ~CameraControlNode() { Unlink(); }

private:
    friend class MasterCameraManager;

    void Unlink();

    ICameraObject& m_Owner;
    engine::Ref<MasterCameraManager> m_Manager;  ///< Set while it is on the stack.
    std::list<CameraControlNode*>::iterator m_Place;
};

/// Something that can drive the master camera.
class ICameraObject {
public:
    virtual ~ICameraObject() = default;

    virtual CameraControlNode& GetNode() = 0;
    /// Called once a frame while this is the latest owner.
    virtual void Eval() = 0;
    virtual engine::Ref<engine::SceneNode> RefObject() const = 0;
};
