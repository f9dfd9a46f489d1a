// SPDX-License-Identifier: GPL-3.0-or-later
// The hooks of one kind that the window calls, in the order they were
// added. A hook added with push_back stays as long as the window; one added
// with Add comes with a handle that takes exactly that hook out again, so
// what others added before or after it is never disturbed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace brovantik {

template <typename... Args>
class THookList {
public:
    using THook = std::function<void(Args...)>;

    // Names one hook added with Add.
    class THandle {
    public:
        THandle() = default;

    private:
        friend class THookList;
        explicit THandle(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0;
    };

    void push_back(THook hook) { Add(std::move(hook)); }
    THandle Add(THook hook)
    {
        hooks_.push_back(std::move(hook));
        ids_.push_back(++lastId_);
        return THandle(lastId_);
    }
    // Takes out the hook the handle names, if it is still there. Never
    // while the hooks are being called.
    void Remove(THandle handle)
    {
        const auto at = std::find(ids_.begin(), ids_.end(), handle.id_);
        if (at == ids_.end()) return;
        hooks_.erase(hooks_.begin() + (at - ids_.begin()));
        ids_.erase(at);
    }

    auto begin() const { return hooks_.cbegin(); }
    auto end() const { return hooks_.cend(); }
    std::size_t size() const { return hooks_.size(); }

private:
    std::vector<THook> hooks_;
    std::vector<std::uint64_t> ids_;
    std::uint64_t lastId_ = 0;
};

}  // namespace brovantik
