#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/core/MyBehaviour.h"
#include "foundation/ui/MyLibBackground.h"

namespace MyLib {

// A table of named backgrounds, built when it starts. Changing the background is left to
// subclasses; here it does nothing.
class BackgroundChange : public MyBehaviour {
    RINGLET_TYPE(BackgroundChange, MyBehaviour)
public:
    // An empty list, or a name listed twice (its first picture is kept), is warned about.
    virtual void CreateBackgroundDictionary();
    virtual void ChangeBackground(const std::string& backgroundName);

    const std::map<std::string, engine::Ref<engine::ui::Sprite>>& BackgroundDict() const { return backgroundDict; }

protected:
    void Start() override;

    std::vector<Background> _backgrounds;
    std::map<std::string, engine::Ref<engine::ui::Sprite>> backgroundDict;
};

}  // namespace MyLib
