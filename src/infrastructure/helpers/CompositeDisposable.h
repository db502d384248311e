#pragma once
// Clean-up callbacks gathered while something sets itself up and run together when it is torn down, in the
// order they were added. It also hands out a cancellation token that the next Dispose cancels, for waits
// that must not outlive their owner.

#include "engine/core/Coroutine.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quillmoor {

class CompositeDisposable {
    struct Entry;

public:
    using Callback = std::function<void()>;
    static constexpr size_t ListCapacity = 8;

    CompositeDisposable() = default;
    explicit CompositeDisposable(size_t capacity) : _destroys(std::vector<Entry>()) { _destroys->reserve(capacity); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    virtual ~CompositeDisposable() = default;

    void AddDisposable(Callback destroy) { Add({std::move(destroy), nullptr}); }
    /// Disposes the object with the others; answers it unchanged.
    template <class T>
    std::shared_ptr<T> AddDisposable(std::shared_ptr<T> disposable) {
        Add({[disposable] { disposable->Dispose(); }, disposable.get()});
        return disposable;
    }
    /// Disposes the object now, forgets its callback and empties the variable; nothing when it is empty.
    template <class T>
    void DisposeReference(std::shared_ptr<T>& disposable) {
        if (!disposable)
            return;
        RemoveTarget(disposable.get());
        auto held = std::move(disposable);
        disposable.reset();
        held->Dispose();
    }

    /// A token of the current source; made on first read and cancelled by the next Dispose.
    Engine::CancellationToken CancellationToken();

    /// Runs every callback in the order added. A throwing callback stops the run and keeps the list.
    virtual void Dispose();

private:
    struct Entry {
        Callback callback;
        const void* target = nullptr; // the object a disposing callback was made for
    };
    void Add(Entry entry);
    void RemoveTarget(const void* target);
    void ClearCancellationToken();

    std::optional<Entry> _oneCase;
    std::optional<std::vector<Entry>> _destroys; // once made, kept for reuse
    std::unique_ptr<Engine::CancellationSource> _cancellationTokenSource;
};

} // namespace Quillmoor
