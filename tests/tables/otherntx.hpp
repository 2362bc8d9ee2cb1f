#pragma once
// The NTX index as another xBase tool changes it, written from the file layout alone and
// working on the file's bytes, so that the engine meets pages it did not lay out itself:
//
// - a new key goes after the equal keys it finds, whatever their record numbers;
// - a page's item slots stay where they lie: a key put into a page takes the first unused
//   slot, and only the table of slot offsets is shifted to give it its place in key order;
// - a full page splits in two, the middle key going up to the page above (a new root when
//   the root split); new pages come from the free list, else from the end of the file: the
//   next free page stands in the child-page field of a free page's first item, the item the
//   first entry of its offset table points to (otherfreepages.hpp frees pages so);
// - of the header only the counter, the root and the free list are written: bytes 1012-1023,
//   which the tool does not know, stay as they were.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zandor::testing {

class OtherNtx {
public:
    static constexpr unsigned kPage = 1024;

    // The bytes of a new index: the header and one empty leaf as the root. `signature` 6, or
    // 0x26 for an index that keeps equal keys in record-number order.
    static std::string emptyFile(const std::string& keyText, unsigned keyLength, unsigned signature = 6) {
        std::string b(2 * kPage, '\0');
        const unsigned item = keyLength + 8;
        unsigned max = (kPage - 2) / (item + 2) - 1;
        max -= max % 2;
        put(b, 0, signature, 2);
        put(b, 2, 1, 2);
        put(b, 4, kPage, 4);
        put(b, 12, item, 2);
        put(b, 14, keyLength, 2);
        put(b, 18, max, 2);
        put(b, 20, max / 2, 2);
        b.replace(22, keyText.size(), keyText);
        for (unsigned i = 0; i <= max; ++i) put(b, kPage + 2 + 2 * i, 2 + 2 * (max + 1) + i * item, 2);
        return b;
    }

    explicit OtherNtx(int fd) : fd_(fd) {}

    // Puts the key (cut or padded to the key size) in; false when a read or write failed, or
    // a page it read is not one (a corruption error of the tool).
    bool insert(std::string key, unsigned recno) {
        if (!readHeader()) return false;
        key.resize(keyLength_, ' ');
        auto up = insertInto(root_, Item{0, recno, key}, 0);
        if (!up) return false;
        if (up->has_value()) {
            Node top;
            top.items.push_back(Item{root_, up->value().recno, up->value().key});
            top.right = up->value().upper;
            const unsigned page = allocate();
            if (!page || !writeNode(page, top)) return false;
            root_ = page;
        }
        return writeHeader();
    }

protected:
    struct Item {
        unsigned child = 0;
        unsigned recno = 0;
        std::string key;
    };
    struct Node {
        std::vector<Item> items;  // in key order
        unsigned right = 0;       // the child above the last key
    };
    struct Carried {
        unsigned recno = 0;
        std::string key;
        unsigned upper = 0;
    };

    static void put(std::string& b, std::size_t at, unsigned v, int bytes) {
        for (int i = 0; i < bytes; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    static unsigned get(const std::string& b, std::size_t at, int bytes) {
        unsigned v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
        return v;
    }
    bool readAt(unsigned at, std::string& bytes) const {
        return pread(fd_, bytes.data(), bytes.size(), at) == static_cast<ssize_t>(bytes.size());
    }
    unsigned slotAt(const std::string& page, unsigned i) const { return get(page, 2 + 2 * i, 2); }

    bool readHeader() {
        std::string head(kPage, '\0');
        if (!readAt(0, head)) return false;
        counter_ = get(head, 2, 2);
        keyLength_ = get(head, 14, 2);
        item_ = get(head, 12, 2);
        max_ = get(head, 18, 2);
        root_ = get(head, 4, 4);
        free_ = get(head, 8, 4);
        end_ = static_cast<unsigned>(lseek(fd_, 0, SEEK_END));
        end_ -= end_ % kPage;
        return true;
    }
    // The raised counter, the root and the free list.
    bool writeHeader() const {
        std::string fields(10, '\0');
        put(fields, 0, counter_ + 1, 2);
        put(fields, 2, root_, 4);
        put(fields, 6, free_, 4);
        return pwrite(fd_, fields.data(), fields.size(), 2) == static_cast<ssize_t>(fields.size());
    }
    // Whether the page's count and the item offsets it uses lie within the page.
    bool sound(const std::string& page) const {
        const unsigned count = get(page, 0, 2);
        if (count > max_) return false;
        for (unsigned i = 0; i <= count; ++i) {
            const unsigned slot = slotAt(page, i);
            if (slot < 2 + 2 * (max_ + 1) || slot + item_ > kPage) return false;
        }
        return true;
    }

    // The first free page, trusted as the tool trusts it; 0 when a read failed.
    unsigned allocate() {
        if (free_ != 0) {
            std::string page(kPage, '\0');
            const unsigned at = free_;
            if (!readAt(at, page) || slotAt(page, 0) + 4 > kPage) return 0;
            free_ = get(page, slotAt(page, 0), 4);
            return at;
        }
        end_ += kPage;
        return end_ - kPage;
    }

    // A page written afresh: slot i holds the i-th key.
    bool writeNode(unsigned at, const Node& node) const {
        std::string page(kPage, '\0');
        const unsigned slots = 2 + 2 * (max_ + 1);
        put(page, 0, static_cast<unsigned>(node.items.size()), 2);
        for (unsigned i = 0; i <= max_; ++i) put(page, 2 + 2 * i, slots + i * item_, 2);
        for (std::size_t i = 0; i <= node.items.size(); ++i) {
            const std::size_t slot = slots + i * item_;
            if (i == node.items.size()) {
                put(page, slot, node.right, 4);
                break;
            }
            put(page, slot, node.items[i].child, 4);
            put(page, slot + 4, node.items[i].recno, 4);
            page.replace(slot + 8, keyLength_, node.items[i].key);
        }
        return pwrite(fd_, page.data(), kPage, at) == static_cast<ssize_t>(kPage);
    }

    // The key goes into the subtree at `at`; the carried key when the page split.
    std::optional<std::optional<Carried>> insertInto(unsigned at, const Item& item, int depth) {
        if (depth > 32) return std::nullopt;
        std::string page(kPage, '\0');
        if (!readAt(at, page) || !sound(page)) return std::nullopt;
        const unsigned count = get(page, 0, 2);
        // After every equal key: the first key above the new one.
        unsigned p = 0;
        while (p < count && std::memcmp(page.data() + slotAt(page, p) + 8, item.key.data(), keyLength_) <= 0) ++p;
        const unsigned child = get(page, slotAt(page, p), 4);
        Item placed = item;
        unsigned upperOfPlaced = 0;  // a carried key's upper page, for the item after it
        if (child != 0) {
            auto below = insertInto(child, item, depth + 1);
            if (!below) return std::nullopt;
            if (!below->has_value()) return std::optional<Carried>();
            placed = Item{child, below->value().recno, below->value().key};
            upperOfPlaced = below->value().upper;
        }
        if (count < max_) {
            // The first unused slot takes the key; the offsets after p move up by one.
            const unsigned slot = slotAt(page, count + 1);
            for (unsigned i = count + 1; i > p; --i) put(page, 2 + 2 * i, slotAt(page, i - 1), 2);
            put(page, 2 + 2 * p, slot, 2);
            put(page, 0, count + 1, 2);
            put(page, slot, placed.child, 4);
            put(page, slot + 4, placed.recno, 4);
            page.replace(slot + 8, keyLength_, placed.key);
            if (upperOfPlaced) put(page, slotAt(page, p + 1), upperOfPlaced, 4);
            return pwrite(fd_, page.data(), kPage, at) == static_cast<ssize_t>(kPage) ? std::optional<std::optional<Carried>>(std::optional<Carried>())
                                                                                      : std::nullopt;
        }
        // Full: the keys in order with the new one, split around the middle.
        Node all;
        for (unsigned i = 0; i < count; ++i) {
            const unsigned s = slotAt(page, i);
            all.items.push_back(Item{get(page, s, 4), get(page, s + 4, 4), page.substr(s + 8, keyLength_)});
        }
        all.right = get(page, slotAt(page, count), 4);
        all.items.insert(all.items.begin() + p, placed);
        if (upperOfPlaced) {
            if (p + 1 < all.items.size()) all.items[p + 1].child = upperOfPlaced; else all.right = upperOfPlaced;
        }
        const std::size_t mid = all.items.size() / 2;
        Node lower, upper;
        lower.items.assign(all.items.begin(), all.items.begin() + static_cast<long>(mid));
        lower.right = all.items[mid].child;
        upper.items.assign(all.items.begin() + static_cast<long>(mid) + 1, all.items.end());
        upper.right = all.right;
        const unsigned upperPage = allocate();
        if (!upperPage || !writeNode(at, lower) || !writeNode(upperPage, upper)) return std::nullopt;
        return std::optional<Carried>(Carried{all.items[mid].recno, all.items[mid].key, upperPage});
    }

    int fd_;
    unsigned counter_ = 0, keyLength_ = 0, item_ = 0, max_ = 0, root_ = 0, free_ = 0, end_ = 0;
};

// The record lock bytes, the append byte and an index's update byte of the xBase programs.
constexpr off_t kXbaseLockBase = 1'000'000'000;

inline bool lockXbaseByte(int fd, off_t at, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    return fcntl(fd, type == F_UNLCK ? F_SETLK : F_SETLKW, &fl) == 0;
}

// Where the records and their fields lie, from the table's header and field descriptors.
struct XbaseTableLayout {
    unsigned headerLength = 0, recordLength = 0;
    std::map<std::string, std::pair<unsigned, unsigned>> fields;  // name -> offset, length

    static unsigned number(const unsigned char* at, int bytes) {
        unsigned v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
        return v;
    }
    bool read(int fd) {
        unsigned char head[32];
        if (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) return false;
        headerLength = number(head + 8, 2);
        recordLength = number(head + 10, 2);
        unsigned offset = 1;
        for (unsigned at = 32; at + 32 <= headerLength; at += 32) {
            unsigned char field[32];
            if (pread(fd, field, sizeof field, at) != static_cast<ssize_t>(sizeof field) || field[0] == 0x0D) break;
            const std::string name(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), 11));
            fields[name] = {offset, field[16]};
            offset += field[16];
        }
        return true;
    }
    off_t at(unsigned recno) const {
        return static_cast<off_t>(headerLength) + static_cast<off_t>(recno - 1) * recordLength;
    }
    std::string field(const std::string& record, const std::string& name) const {
        const auto [offset, length] = fields.at(name);
        return record.substr(offset, length);
    }
    void put(std::string& record, const std::string& name, const std::string& text) const {
        const auto [offset, length] = fields.at(name);
        std::string value = text.substr(0, length);
        value.resize(length, ' ');
        record.replace(offset, length, value);
    }
};

}  // namespace zandor::testing
