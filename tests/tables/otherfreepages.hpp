#pragma once
// Another xBase tool taking keys out of an NTX index, which frees pages, written from the file
// layout alone beside its insertion (otherntx.hpp), which takes pages from the free list:
//
// - a key leaves its leaf; a key of a branch page gives its place to the greatest key below
//   it, which leaves its leaf;
// - a page left with fewer keys than half the maximum takes one, through the page above, from
//   a neighbour holding more than half, or else is merged with a neighbour; a root left
//   without keys gives way to its only child;
// - a page emptied so goes onto the free list as it lay (its items where they were, its
//   offset table in the order it had), with its count set to 0 and the next free page in the
//   child-page field of the item its offset table's first entry points to; the header's free
//   list points to it;
// - the pages it changes otherwise are written afresh, slot i holding the i-th key.
//
// Also: an independent walker of an NTX file's pages, which tells whether any page overlaps
// another, and the other tool as a process of its own, appending and changing records.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "otherntx.hpp"

namespace zandor::testing {

class OtherNtxRemover : public OtherNtx {
public:
    explicit OtherNtxRemover(int fd) : OtherNtx(fd) {}

    // Takes the entry (key cut or padded to the key size) out; false when a read or write
    // failed, a page it read is not one, or the entry is not there (damage, as it sees it).
    bool remove(std::string key, unsigned recno) {
        if (!readHeader()) return false;
        key.resize(keyLength_, ' ');
        std::vector<Step> path;
        failed_ = false;
        changed_.clear();
        freed_.clear();
        if (!find(root_, key, recno, path, 0)) return false;
        const std::size_t entryDepth = path.size() - 1;
        const unsigned item = path.back().child;
        if (childAt(path.back().node, item) == 0) {
            path.back().node.items.erase(path.back().node.items.begin() + item);
        } else {
            // The greatest key below it: down the right-hand edge to a leaf.
            for (unsigned page = path.back().node.items[item].child;;) {
                Step step{page};
                if (path.size() > 32 || !readNode(page, step)) return false;
                step.child = static_cast<unsigned>(step.node.items.size());
                path.push_back(step);
                if (step.node.right == 0) break;
                page = step.node.right;
            }
            Node& leaf = path.back().node;
            if (leaf.items.empty()) return false;
            const Item greatest = leaf.items.back();
            leaf.items.pop_back();
            Item& replaced = path[entryDepth].node.items[item];
            replaced.recno = greatest.recno;
            replaced.key = greatest.key;
            changed_[path[entryDepth].at] = &path[entryDepth];
        }
        changed_[path.back().at] = &path.back();
        // Up from the leaf, while a page holds fewer than half.
        std::vector<Step> neighbours;
        neighbours.reserve(path.size());
        const unsigned half = max_ / 2;
        for (std::size_t d = path.size() - 1; d > 0; --d) {
            Node& node = path[d].node;
            Node& parent = path[d - 1].node;
            const unsigned slot = path[d - 1].child;
            if (node.items.size() >= half) break;
            Step* left = nullptr;
            Step* right = nullptr;
            if (slot > 0) {
                neighbours.push_back(Step{childAt(parent, slot - 1)});
                if (!readNode(neighbours.back().at, neighbours.back())) return false;
                left = &neighbours.back();
            } else if (slot < parent.items.size()) {
                neighbours.push_back(Step{childAt(parent, slot + 1)});
                if (!readNode(neighbours.back().at, neighbours.back())) return false;
                right = &neighbours.back();
            }
            changed_[path[d - 1].at] = &path[d - 1];
            if (left && left->node.items.size() > half) {  // one key from the left, through the parent
                Item& separator = parent.items[slot - 1];
                node.items.insert(node.items.begin(), Item{left->node.right, separator.recno, separator.key});
                const Item last = left->node.items.back();
                left->node.items.pop_back();
                left->node.right = last.child;
                separator.recno = last.recno;
                separator.key = last.key;
                changed_[left->at] = left;
                break;
            }
            if (right && right->node.items.size() > half) {  // one key from the right
                Item& separator = parent.items[slot];
                node.items.push_back(Item{node.right, separator.recno, separator.key});
                const Item first = right->node.items.front();
                right->node.items.erase(right->node.items.begin());
                node.right = first.child;
                separator.recno = first.recno;
                separator.key = first.key;
                changed_[right->at] = right;
                break;
            }
            // Merged: the lower page takes the separator and the upper page's keys, and the
            // upper page goes onto the free list.
            Step& lower = left ? *left : path[d];
            Step& upper = left ? path[d] : *right;
            const unsigned separatorAt = left ? slot - 1 : slot;
            const Item separator = parent.items[separatorAt];
            lower.node.items.push_back(Item{lower.node.right, separator.recno, separator.key});
            lower.node.items.insert(lower.node.items.end(), upper.node.items.begin(), upper.node.items.end());
            lower.node.right = upper.node.right;
            parent.items.erase(parent.items.begin() + separatorAt);
            setChildAt(parent, separatorAt, lower.at);
            changed_[lower.at] = &lower;
            free(upper);
        }
        if (path[0].node.items.empty() && path[0].node.right != 0) {  // the root gives way
            root_ = path[0].node.right;
            free(path[0]);
        }
        for (const auto& [at, step] : changed_) {
            if (!writeNode(at, step->node)) return false;
        }
        for (const auto& [at, bytes] : freed_) {
            if (pwrite(fd_, bytes.data(), kPage, at) != static_cast<ssize_t>(kPage)) return false;
        }
        return writeHeader();
    }

private:
    // A page read: its offset, its keys, its bytes as they lay, and the child taken (the
    // index of the item; the count for the child above the last key) or the entry's index.
    struct Step {
        unsigned at = 0;
        Node node;
        std::string bytes;
        unsigned child = 0;
    };

    static unsigned childAt(const Node& node, unsigned i) { return i == node.items.size() ? node.right : node.items[i].child; }
    static void setChildAt(Node& node, unsigned i, unsigned page) {
        (i == node.items.size() ? node.right : node.items[i].child) = page;
    }

    bool readNode(unsigned at, Step& step) {
        step.at = at;
        step.bytes.assign(kPage, '\0');
        if (at % kPage != 0 || at < kPage || at >= end_ || !readAt(at, step.bytes) || !sound(step.bytes)) return false;
        const std::string& page = step.bytes;
        const unsigned count = get(page, 0, 2);
        step.node.items.clear();
        for (unsigned i = 0; i < count; ++i) {
            const unsigned s = slotAt(page, i);
            step.node.items.push_back(Item{get(page, s, 4), get(page, s + 4, 4), page.substr(s + 8, keyLength_)});
        }
        step.node.right = get(page, slotAt(page, count), 4);
        return true;
    }

    // The path to the entry: each step a page and the child taken, the last one the entry's
    // page and its index. Equal keys may stand below and beside one another in any order of
    // their records.
    bool find(unsigned at, const std::string& key, unsigned recno, std::vector<Step>& path, int depth) {
        Step step;
        if (depth > 32 || !readNode(at, step)) {
            failed_ = true;
            return false;
        }
        const std::vector<Item>& items = step.node.items;
        for (unsigned i = 0; i <= items.size(); ++i) {
            const int c = i == items.size() ? 1 : std::memcmp(items[i].key.data(), key.data(), keyLength_);
            if (c < 0) continue;
            if (const unsigned child = childAt(step.node, i); child != 0) {
                step.child = i;
                path.push_back(step);
                if (find(child, key, recno, path, depth + 1)) return true;
                path.pop_back();
                if (failed_) return false;
            }
            if (c > 0) return false;
            if (items[i].recno == recno) {
                step.child = i;
                path.push_back(step);
                return true;
            }
        }
        return false;
    }

    // The page goes onto the free list as it lay: count 0, the next free page in its first item.
    void free(const Step& step) {
        std::string bytes = step.bytes;
        put(bytes, 0, 0, 2);
        put(bytes, slotAt(bytes, 0), free_, 4);
        free_ = step.at;
        freed_[step.at] = bytes;
        changed_.erase(step.at);
    }

    bool failed_ = false;
    std::map<unsigned, Step*> changed_;  // by offset: pages to write afresh
    std::map<unsigned, std::string> freed_;
};

// What an independent reader of an NTX file finds wrong with its pages (empty when nothing):
// a page of the tree where no page can lie, or met twice; a page's count or item offsets
// outside the page; keys out of byte order; a free page (walked in the other tools' layout)
// where no page can lie, with keys, in the tree or twice in the chain. `entries` gets the
// tree's entries in order.
inline std::string ntxPageFault(const std::string& file, std::vector<std::pair<std::string, unsigned>>& entries) {
    constexpr unsigned kPage = OtherNtx::kPage;
    auto get = [&](std::size_t at, int bytes) {
        unsigned v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(file[at + static_cast<std::size_t>(i)]);
        return v;
    };
    if (file.size() < 2 * kPage) return "shorter than two pages";
    const unsigned pages = static_cast<unsigned>(file.size() / kPage);
    const unsigned item = get(12, 2), keyLength = get(14, 2), max = get(18, 2);
    const unsigned slotsStart = 2 + 2 * (max + 1);
    std::vector<char> owner(pages, 0);  // 't' a page of the tree, 'f' a free one
    auto placed = [&](unsigned at) { return at % kPage == 0 && at >= kPage && at / kPage < pages; };
    std::function<std::string(unsigned, int)> walk = [&](unsigned at, int depth) -> std::string {
        const std::string where = "page " + std::to_string(at);
        if (!placed(at)) return where + " where no page can lie";
        if (owner[at / kPage]) return where + " met twice in the tree";
        if (depth > 32) return where + " too deep";
        owner[at / kPage] = 't';
        const unsigned count = get(at, 2);
        if (count > max) return where + ": count " + std::to_string(count);
        for (unsigned i = 0; i <= count; ++i) {
            const unsigned slot = get(at + 2 + 2 * i, 2);
            if (slot < slotsStart || slot + item > kPage) return where + ": item offset " + std::to_string(i);
            const unsigned child = get(at + slot, 4);
            if (child != 0) {
                if (std::string fault = walk(child, depth + 1); !fault.empty()) return fault;
            }
            if (i == count) break;
            std::string key = file.substr(at + slot + 8, keyLength);
            if (!entries.empty() && entries.back().first > key) return where + ": keys out of order at " + key;
            entries.push_back({std::move(key), get(at + slot + 4, 4)});
        }
        return {};
    };
    if (std::string fault = walk(get(4, 4), 0); !fault.empty()) return fault;
    for (unsigned at = get(8, 4), steps = 0; at != 0; ++steps) {
        const std::string where = "free page " + std::to_string(at);
        if (!placed(at)) return where + " where no page can lie";
        if (owner[at / kPage] == 't') return where + " is a page of the tree";
        if (owner[at / kPage] == 'f') return where + " twice in the chain";
        owner[at / kPage] = 'f';
        if (get(at, 2) != 0) return where + " has keys";
        const unsigned first = get(at + 2, 2);
        if (first < slotsStart || first + item > kPage) return where + ": item offset";
        at = get(at + first, 4);
    }
    return {};
}

// One step of the other tool: an append (recno 0) or a change of record `recno`, giving the
// fields their texts.
struct ToolStep {
    unsigned recno = 0;
    std::map<std::string, std::string> fields;
};

struct ToolIndex {
    std::string path;
    std::function<std::string(const std::string& record, const XbaseTableLayout& layout)> key;
};

// The other tool in a process of its own, with the table open shared (its flock()): the steps
// one after the other. An append under the append byte takes the record number and writes the
// raised count, then the record and its keys under the record's lock; a change locks the
// record, writes it, and then, still holding the lock, takes the old key out of each index
// whose key changed and puts the new one in, under that index's update byte. Killed after
// `seconds`. Exits 0 when every step went through; 10 when a key to take out was not there or
// a page read was not one (damage as it sees it), other codes when a call failed.
[[noreturn]] inline void runTool(const std::string& table, const std::vector<ToolIndex>& indexes,
                                 const std::vector<ToolStep>& steps, unsigned seconds) {
    alarm(seconds);
    const int fd = open(table.c_str(), O_RDWR);
    XbaseTableLayout layout;
    if (fd < 0 || flock(fd, LOCK_SH) != 0 || !layout.read(fd)) _exit(2);
    std::vector<int> indexFds;
    for (const ToolIndex& index : indexes) {
        indexFds.push_back(open(index.path.c_str(), O_RDWR));
        if (indexFds.back() < 0) _exit(2);
    }
    for (const ToolStep& step : steps) {
        unsigned recno = step.recno;
        std::string before(layout.recordLength, ' ');
        if (recno == 0) {
            if (!lockXbaseByte(fd, kXbaseLockBase, F_WRLCK)) _exit(3);
            unsigned char head[8];
            if (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) _exit(4);
            recno = XbaseTableLayout::number(head + 4, 4) + 1;
            if (!lockXbaseByte(fd, kXbaseLockBase + recno, F_WRLCK)) _exit(3);
            const unsigned char count[4] = {static_cast<unsigned char>(recno), static_cast<unsigned char>(recno >> 8),
                                            static_cast<unsigned char>(recno >> 16), static_cast<unsigned char>(recno >> 24)};
            if (pwrite(fd, count, 4, 4) != 4) _exit(5);
            lockXbaseByte(fd, kXbaseLockBase, F_UNLCK);
        } else {
            if (!lockXbaseByte(fd, kXbaseLockBase + recno, F_WRLCK)) _exit(3);
            if (pread(fd, before.data(), before.size(), layout.at(recno)) != static_cast<ssize_t>(before.size())) _exit(4);
        }
        std::string record = before;
        for (const auto& [name, text] : step.fields) layout.put(record, name, text);
        const std::string written = step.recno == 0 ? record + '\x1A' : record;
        if (pwrite(fd, written.data(), written.size(), layout.at(recno)) != static_cast<ssize_t>(written.size())) _exit(5);
        for (std::size_t n = 0; n < indexes.size(); ++n) {
            const std::string oldKey = indexes[n].key(before, layout), newKey = indexes[n].key(record, layout);
            if (step.recno != 0 && oldKey == newKey) continue;
            if (!lockXbaseByte(indexFds[n], kXbaseLockBase, F_WRLCK)) _exit(6);
            if (step.recno != 0 && !OtherNtxRemover(indexFds[n]).remove(oldKey, recno)) _exit(10);
            if (!OtherNtx(indexFds[n]).insert(newKey, recno)) _exit(10);
            lockXbaseByte(indexFds[n], kXbaseLockBase, F_UNLCK);
        }
        lockXbaseByte(fd, kXbaseLockBase + recno, F_UNLCK);
    }
    _exit(0);
}

}  // namespace zandor::testing
