#pragma once
// The recycling list as a scene component: a scroll area, its content and a
// row template; the rows are bound to the data of an IGetScrollItems source.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "shared/IVariable.h"
#include "ui/ExpandableListHandler.h"

namespace engine {
class ScrollArea;
}
class IGetScrollItems;

class ScrollObjectPool : public engine::Component {
public:
    ListItemPool::ItemBuilder itemTemplate;
    float itemHeight = 140.0f;
    float itemSpacing = 12.0f;
    float edgePadding = 0.0f;  // above the first row and below the last
    IGetScrollItems* scrollItems = nullptr;
    engine::ScrollArea* scrollRect = nullptr;
    engine::SceneObject* container = nullptr;
    int currentIndexInside = 0;
    bool usedCurrentIndexOutside = false;
    IVariable<int>* currentIndexOutside = nullptr;
    bool skipShowCurrentItemAnimation = false;
    float expandAnimDuration = 0.5f;
    std::unique_ptr<ExpandableListHandler> expandableListHandler;

    ~ScrollObjectPool() override;
    void OnDestroy() override;

    void LoadContent(std::vector<std::any> items, const std::function<void()>& InitAction);
    void OnLoadScrollObjectPooling();
    void ShowCurrentItem(int currentItem, bool skipAnimation);
    void OnShowCurrentItem() { ShowCurrentItem(GetCurrentIndex(), skipShowCurrentItemAnimation); }
    void ExpandListItem(int currentItem, float extraHeight, bool skipAnimation);
    void Reset();
    void RefeshScrollItems(std::vector<std::any> scrollPoolItems);
    void Refesh();
    void EnabledScrollRect(bool enable);
    int GetCurrentIndex();

    static std::vector<std::any> ConvertToScrollItemsList(const auto& list) {
        return std::vector<std::any>(std::begin(list), std::end(list));
    }

private:
    void CreateList(std::vector<std::any> items);
};
