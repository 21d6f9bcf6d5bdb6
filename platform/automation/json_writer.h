#pragma once
// Just enough JSON output for the scene dump: objects, arrays, strings,
// numbers, booleans and null, written in order into one string.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    // Non-finite numbers have no JSON form: they are written as null.
    JsonWriter& value(double number);
    JsonWriter& value(int64_t number);
    JsonWriter& value(bool flag);
    JsonWriter& null();
    // [a, b, ...] of numbers.
    JsonWriter& numbers(std::initializer_list<double> list);

    const std::string& text() const { return out_; }

private:
    void separate();
    std::string out_;
    // Per open container: whether something has been written in it yet.
    std::vector<bool> hasItems_;
    bool afterKey_ = false;
};

}  // namespace automation
