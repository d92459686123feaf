/*
 * Runs the subclass hooks in their fixed order; an override of Reset or Start that skips these
 * bodies skips the hooks too.
 */
#include "foundation/core/MyBehaviour.h"

RINGLET_DEFINE_TYPE(MyBehaviour, "MyLib.MyBehaviour") {}

void MyBehaviour::Reset() {
    LoadComponents();
    ResetValue();
}

void MyBehaviour::Start() {
    InitInstance();
    PostEvent();
}
