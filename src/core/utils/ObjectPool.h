#pragma once

#include "engine/base/Records.h"
#include "engine/scene/Layout.h"

#include <algorithm>

namespace zembrolt {

/// Reusable copies of one layout, whose top node carries the component T. The pool grows when it runs out and never
/// destroys an instance. Properties: "template", the layout's path, and "startSize", how many Init makes in advance.
/// A subclass that reads more properties calls this Load as well.
template <class T>
class ObjectPool : public Component {
public:
    void Load(const JsonValue& properties) override
    {
        SetTemplate(properties.Get<Layout>("template"), 0);
        properties.Read("startSize", _startSize);
    }

    /// For a pool that is made by code.
    void SetTemplate(Layout layout, int startSize)
    {
        _template = std::move(layout);
        _startSize = startSize;
    }

    /// Instances hang under the container, or without one under the pool's own node.
    void Init(Node* container = nullptr)
    {
        _container = container;
        for (int i = 0; i < _startSize; ++i)
            PoolNewObject();
    }

    void PoolNewObject()
    {
        T& instance = _template.Instantiate<T>(Container());
        instance.SetActive(false);
        _freeList.push_back(instance);
        instance.GetNode().SetName(fmt::format("N{}", _freeList.size() + _usedList.size()));
    }

    /// The instance that was freed last, activated.
    virtual T& Get()
    {
        while (!_freeList.empty() && !_freeList.back())
            _freeList.pop_back();
        if (_freeList.empty())
            PoolNewObject();
        T& instance = *_usedList.emplace_back(_freeList.back());
        _freeList.pop_back();
        instance.SetActive(true);
        return instance;
    }

    /// An instance that is not in use is left as it is.
    virtual void ReturnObject(T& pooledObject)
    {
        const auto used = std::ranges::find(_usedList, &pooledObject, &Handle<T>::Get);
        if (used == _usedList.end())
            return;
        _usedList.erase(used);
        _freeList.push_back(pooledObject);
        Node& node = pooledObject.GetNode();
        node.SetParent(Container());
        node.SetLocalPosition({0, 0});
        node.SetActive(false);
    }

    void ReturnAllObjects()
    {
        for (const Handle<T>& instance : std::vector(_usedList)) {
            if (instance)
                ReturnObject(*instance);
        }
    }

    /// In the order handed out. Handles, since an instance goes with whatever node it was moved under.
    const std::vector<Handle<T>>& UsedObjects() const { return _usedList; }

private:
    Node& Container() const { return _container ? *_container : GetNode(); }

    Layout _template;
    int _startSize = 0;
    std::vector<Handle<T>> _freeList;
    std::vector<Handle<T>> _usedList;
    Handle<Node> _container;
};

} // namespace zembrolt
