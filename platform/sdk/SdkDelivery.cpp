// Plugs the SDK's messages into the frame: delivered in the input step to scene objects by name.
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/Sdk.h"

namespace engine {

namespace {

bool DeliverToSceneObject(const SdkMessage& m) {
    GameObject* target = GameObject::Find(m.object);
    if (!target) return false;
    target->SendMessage(m.method, MessageArg(m.text));
    return true;
}

bool InstallSdkDelivery() {
    Sdk::SetDefaultDeliverer(&DeliverToSceneObject);
    // After the polled input, so a callback sees this frame's input state like any handler.
    Runtime::AddSystem(
        FramePhase::Input, "sdk messages", [] { Sdk::DeliverMessages(); }, 10);
    return true;
}

[[maybe_unused]] const bool installed = InstallSdkDelivery();

}  // namespace

}  // namespace engine
