/*
 * Records a nested value as a flat list of integers, with texts and doubles in two side buffers,
 * and turns it into a JavaScript value in a single call. The caller writes begin, key, value and
 * end in document order, and take() replays them and empties the tape. Names and constant texts
 * cross the border once and are afterwards sent as a number, for which both sides keep matching
 * tables for the life of the module.
 */
#include "web/PlainValueTape.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>
#include <unordered_map>

namespace
{

// The JavaScript below switches on these positions as bare numbers, so a new operation goes at the
// end and gets its own case there. Inserting one in the middle would shift the others.
enum Op : std::int32_t {
    BeginObject,
    BeginArray,
    End,
    Key,
    NewKey,
    Integer,
    Boolean,
    Text,
    Number,
    Null,
    ConstantText,
    NewConstantText
};

// The property names and constant texts the JavaScript side has already been told, by the
// address of their literal.
std::unordered_map<const char*, std::int32_t>& knownLiterals()
{
    static std::unordered_map<const char*, std::int32_t> keys;
    return keys;
}

} // namespace

// Reads the tape and builds the value. The names of the properties are kept between calls.
// clang-format off
EM_JS(emscripten::EM_VAL, zensio_build_plain_value,
      (const std::int32_t* ops, int count, const char* texts, const double* numbers), {
    const keys = Module.zensioPropertyNames || (Module.zensioPropertyNames = []);
    const stack = [];
    let current;
    let root;
    let name;
    const put = (value) => {
        if (current === undefined) root = value;
        else if (Array.isArray(current)) current.push(value);
        else current[name] = value;
    };
    const textAt = (at, length) => length === 0 ? "" : UTF8ArrayToString(HEAPU8, texts + at, length);
    let i = ops >> 2;
    const end = i + count;
    while (i < end) {
        switch (HEAP32[i++]) {
        // The new object is attached to its parent before it becomes the current one. The root
        // pushes undefined, which the matching end brings back.
        case 0: { const object = {}; put(object); stack.push(current); current = object; break; }
        case 1: { const array = []; put(array); stack.push(current); current = array; break; }
        case 2: current = stack.pop(); break;
        case 3: name = keys[HEAP32[i++]]; break;
        case 4: { const id = HEAP32[i++]; keys[id] = textAt(HEAP32[i], HEAP32[i + 1]); i += 2; name = keys[id]; break; }
        case 5: put(HEAP32[i++]); break;
        case 6: put(HEAP32[i++] !== 0); break;
        case 7: put(textAt(HEAP32[i], HEAP32[i + 1])); i += 2; break;
        case 8: put(HEAPF64[(numbers >> 3) + HEAP32[i++]]); break;
        case 9: put(null); break;
        case 10: put(keys[HEAP32[i++]]); break;
        case 11: { const id = HEAP32[i++]; keys[id] = textAt(HEAP32[i], HEAP32[i + 1]); i += 2; put(keys[id]); break; }
        }
    }
    return Emval.toHandle(root);
});
// clang-format on

void PlainValueTape::beginObject()
{
    m_ops.push_back(BeginObject);
}

void PlainValueTape::beginArray()
{
    m_ops.push_back(BeginArray);
}

void PlainValueTape::end()
{
    m_ops.push_back(End);
}

// Looks literals up by address, not by content, so text must point to characters that live and
// stay unchanged as long as the module. A first key "ok" on a fresh module records {NewKey, 0,
// offset, 2}, and later uses record {Key, 0}. A tape that introduces a literal must be taken
// before another tape that reuses it, or JavaScript does not know the number.
void PlainValueTape::literal(std::int32_t knownOp, std::int32_t newOp, const char* text)
{
    auto& literals = knownLiterals();
    if (const auto known = literals.find(text); known != literals.end()) {
        m_ops.insert(m_ops.end(), {knownOp, known->second});
        return;
    }
    // The size before the insertion is the next free number, so numbers run 0, 1, 2 without gaps.
    const auto id = static_cast<std::int32_t>(literals.size());
    literals.emplace(text, id);
    const std::string_view characters(text);
    m_ops.insert(m_ops.end(),
                 {newOp, id, static_cast<std::int32_t>(m_texts.size()), static_cast<std::int32_t>(characters.size())});
    m_texts += characters;
}

void PlainValueTape::key(const char* name)
{
    literal(Key, NewKey, name);
}

void PlainValueTape::constantText(const char* value)
{
    literal(ConstantText, NewConstantText, value);
}

void PlainValueTape::integer(int value)
{
    m_ops.insert(m_ops.end(), {Integer, value});
}

void PlainValueTape::number(double value)
{
    // A double does not fit into a 32-bit slot, so the tape holds its index, which is the size of
    // m_numbers before the push.
    m_ops.insert(m_ops.end(), {Number, static_cast<std::int32_t>(m_numbers.size())});
    m_numbers.push_back(value);
}

void PlainValueTape::boolean(bool value)
{
    m_ops.insert(m_ops.end(), {Boolean, value ? 1 : 0});
}

void PlainValueTape::text(std::string_view value)
{
    // The offset must be taken before the text is appended. With 2 bytes stored, adding "cde"
    // records {Text, 2, 3}. Lengths count UTF-8 bytes, not characters.
    m_ops.insert(m_ops.end(),
                 {Text, static_cast<std::int32_t>(m_texts.size()), static_cast<std::int32_t>(value.size())});
    m_texts += value;
}

void PlainValueTape::null()
{
    m_ops.push_back(Null);
}

emscripten::val PlainValueTape::take()
{
    // The raw pointers are used only during this call, so the buffers can be cleared afterwards.
    // take_ownership makes the val responsible for releasing the handle that JavaScript returned.
    const emscripten::val value = emscripten::val::take_ownership(
        zensio_build_plain_value(m_ops.data(), static_cast<int>(m_ops.size()), m_texts.data(), m_numbers.data()));
    m_ops.clear();
    m_numbers.clear();
    m_texts.clear();
    return value;
}
