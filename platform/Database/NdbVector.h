#pragma once
// The persistent list: a database object holding a std::vector. Lists of owner
// pointers may hold empty entries; the entries die with the list.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Database/NdbObject.h"

namespace zarn {

template <class T>
class NdbVector : public NdbObjectContainer {
public:
    NdbVector() = default;
    explicit NdbVector(std::vector<T> items) : m_items(std::move(items)) {}
    NdbVector(NdbVector&& other) noexcept : m_items(std::move(other.m_items)) {}
    NdbVector& operator=(NdbVector&& other) noexcept {
        if (&other != this)
            m_items = std::move(other.m_items);
        return *this;
    }

    const std::vector<T>& Items() const { return m_items; }
    std::vector<T>& Items() { return m_items; }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    T& operator[](std::size_t i) { return m_items[i]; }
    void push_back(T item) { m_items.push_back(std::move(item)); }
    void clear() { m_items.clear(); }

    const void* GetContaineeData() const override { return &m_items; }

private:
    std::vector<T> m_items;
};

}  // namespace zarn
