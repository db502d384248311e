/*
 * Keeps a lone callback in _oneCase and moves it into the _destroys list when a second arrives;
 * once that list exists, later callbacks go straight there. Dispose empties whichever holds
 * entries. The cancellation token joins the same queue as an ordinary callback.
 */
#include "infrastructure/helpers/CompositeDisposable.h"

#include <algorithm>

namespace Quillmoor {

void CompositeDisposable::Add(Entry entry) {
    if (!_destroys && !_oneCase) {
        _oneCase = std::move(entry); // no list for a single callback
        return;
    }
    if (!_destroys) {
        _destroys.emplace();
        _destroys->reserve(ListCapacity);
        _destroys->push_back(std::move(*_oneCase));
        _oneCase.reset();
    }
    _destroys->push_back(std::move(entry));
}

void CompositeDisposable::RemoveTarget(const void* target) {
    if (_oneCase && _oneCase->target == target) {
        _oneCase.reset();
        return;
    }
    if (!_destroys)
        return;
    // Searches from the back, so of entries A, B, A the last A goes and the first stays.
    auto it = std::find_if(_destroys->rbegin(), _destroys->rend(), [&](const Entry& e) { return e.target == target; });
    if (it != _destroys->rend())
        _destroys->erase(std::next(it).base());
}

Engine::CancellationToken CompositeDisposable::CancellationToken() {
    if (!_cancellationTokenSource) {
        _cancellationTokenSource = std::make_unique<Engine::CancellationSource>();
        // Cancellation takes its turn in the queue: callbacks added before the first token request
        // run while the token is still live.
        AddDisposable([this] { ClearCancellationToken(); });
    }
    return _cancellationTokenSource->Token();
}

void CompositeDisposable::ClearCancellationToken() {
    if (!_cancellationTokenSource)
        return;
    auto source = std::move(_cancellationTokenSource);
    source->Cancel();
}

void CompositeDisposable::Dispose() {
    if (_oneCase) {
        auto entry = std::move(*_oneCase);
        _oneCase.reset();
        entry.callback();
    }
    if (!_destroys)
        return;
    // Callbacks may add more; those wait for the next Dispose.
    size_t count = _destroys->size();
    for (size_t i = 0; i < count && i < _destroys->size(); ++i) {
        // Runs a copy, because a callback that adds another may reallocate the list and destroy
        // the stored function mid-call.
        auto callback = (*_destroys)[i].callback;
        callback();
    }
    _destroys->erase(_destroys->begin(), _destroys->begin() + std::min(count, _destroys->size()));
}

} // namespace Quillmoor
