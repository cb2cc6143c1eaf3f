#pragma once

#include "platform/scene/scene_object.h"

namespace TolkUI::CustomDebug {

// Guide lines for composing a screen.
class PresentationGrid : public Platform::Component {
public:
    enum class GridType { CenterGrid, ThirdGrid, Both };

    GridType gridType = GridType::CenterGrid;
    Platform::Handle<Platform::SceneObject> CenterGrid, ThirdGrid;

    // For whoever edits the fields; the grid does nothing by itself.
    void OnValidate() const {
        CenterGrid->SetActive(gridType == GridType::CenterGrid || gridType == GridType::Both);
        ThirdGrid->SetActive(gridType == GridType::ThirdGrid || gridType == GridType::Both);
    }
};

}  // namespace TolkUI::CustomDebug
