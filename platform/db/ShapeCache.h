#pragma once
// Private to the database layer: what a connection remembers of its file
// (the tables' metadata, the result shapes of query texts, the Jet rewrites
// of texts and their plans, the Date/Time columns, whether the layer's own
// metadata tables are there) and where its statement cache's statements
// are, each kept with one rule: it holds while the epoch it was filled in
// is the current one.
//
// A connection moves its shape epoch on whenever what those describe may
// have changed under them:
//  - its schema was changed, by this program (DDL, a rollback that may undo
//    some) or by another one (a statement's result columns are not the ones
//    remembered: Connection::shapeFits);
//  - the file was opened or closed (it may be another file when it opens
//    again: a restore renames its copy over the name).
// A change of rows, here or by another program, moves nothing. Its
// statement cache has an epoch of its own, moved whenever its statements
// are finalized.
//
// A cache of an earlier epoch hands nothing out and empties itself at its
// first use in the current one. What it handed out before lives on with its
// holders (shared pointers, plans up the stack); only the cache forgets it.

#include <QtGlobal>
#include <functional>
#include <unordered_map>
#include <utility>

namespace db::detail {

class ShapeEpoch {
public:
    quint64 now() const { return now_; }
    void advance() { ++now_; }

private:
    quint64 now_ = 1;
};

// One value of the current epoch, or none.
template <class T>
class EpochValue {
public:
    EpochValue() = default;   // bound to no epoch: holds nothing
    explicit EpochValue(const ShapeEpoch& epoch) : epoch_(&epoch) {}
    EpochValue(const ShapeEpoch& epoch, T value) : epoch_(&epoch) { set(std::move(value)); }

    const T* get() const { return epoch_ && filledIn_ == epoch_->now() ? &value_ : nullptr; }
    const T& set(T value)
    {
        value_ = std::move(value);
        filledIn_ = epoch_->now();
        return value_;
    }

private:
    const ShapeEpoch* epoch_ = nullptr;
    quint64 filledIn_ = 0;   // epochs start at 1
    T value_{};
};

// Values by what they describe (a table's lowered name, an SQL text).
// `limit`: a cache holding that many entries is emptied before it takes
// another (0: no limit).
template <class Key, class T, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class ShapeCache {
public:
    explicit ShapeCache(const ShapeEpoch& epoch, size_t limit = 0) : epoch_(&epoch), limit_(limit) {}
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    using Entry = std::pair<const Key, T>;

    // The entry of `key`; nullptr when there is none of the current epoch.
    // Valid until the next put or renew.
    template <class K>
    T* find(const K& key)
    {
        Entry* e = findEntry(key);
        return e ? &e->second : nullptr;
    }
    template <class K>
    Entry* findEntry(const K& key)
    {
        if (renew()) return nullptr;
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &*it;
    }
    // Remembers `value` for `key` in the current epoch.
    T& put(Key key, T value) { return putEntry(std::move(key), std::move(value)).second; }
    Entry& putEntry(Key key, T value)
    {
        renew();
        if (limit_ && map_.size() >= limit_) map_.clear();
        return *map_.insert_or_assign(std::move(key), std::move(value)).first;
    }
    // Empties a cache filled in an earlier epoch: true when it was one (any
    // pointer into it is then gone).
    bool renew()
    {
        if (filledIn_ == epoch_->now()) return false;
        map_.clear();
        filledIn_ = epoch_->now();
        return true;
    }
    void clear() { map_.clear(); }
    // Entries of the current epoch.
    size_t size() const { return filledIn_ == epoch_->now() ? map_.size() : 0; }

private:
    const ShapeEpoch* epoch_;
    size_t limit_;
    quint64 filledIn_ = 0;
    std::unordered_map<Key, T, Hash, Equal> map_;
};

}  // namespace db::detail
