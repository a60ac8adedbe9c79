/*
 * Wraps ParseText for callers that want a result instead of a success flag. Each function puts its
 * separator characters into one string, outermost first, and Convert picks the overload by the
 * result type.
 */
#include "framework/core/StringUtils.h"

#include <fmt/format.h>

#include "framework/core/ParseText.h"
#include "framework/core/ZLogger.h"

namespace bellhop::StringUtils {
namespace {

template <class Result>
Result Convert(std::string_view text, const std::string& separators) {
    Result result;
    if (!ParseText(text, result, separators)) {
        ZLogger::LogError("\"{}\" is not a list of numbers separated by \"{}\"", text, separators);
        // ParseText may have filled part of the result before failing, so a fresh empty one is
        // returned. A repeated key fails too: "1,10|1,20" gives an empty map.
        return {};
    }
    return result;
}

}  // namespace

std::vector<int> ConvertStrToIntArray(std::string_view text, char separator) {
    return Convert<std::vector<int>>(text, {separator});
}

std::vector<int> ConvertStrToIntList(std::string_view text, char separator) {
    return ConvertStrToIntArray(text, separator);
}

std::vector<float> ConvertStrToFloatArray(std::string_view text, char separator) {
    return Convert<std::vector<float>>(text, {separator});
}

std::string ConvertIntListToStr(std::span<const int> list, char separator) {
    // The view points at the parameter itself, which is fine because the joining is finished
    // before the function returns.
    return fmt::format("{}", fmt::join(list, std::string_view(&separator, 1)));
}

std::map<int, int> ConvertStrToDicInt_Int(std::string_view text, char between, char inside) {
    return Convert<std::map<int, int>>(text, {between, inside});
}

std::map<int, float> ConvertStrToDicInt_Float(std::string_view text, char between, char inside) {
    return Convert<std::map<int, float>>(text, {between, inside});
}

std::vector<std::vector<int>> ConvertStrToDBKey_ListInt(std::string_view text, char between) {
    // Only the outer separator can be chosen: with '|', "1,2|3" gives {{1, 2}, {3}}.
    return Convert<std::vector<std::vector<int>>>(text, {between, ','});
}

std::vector<std::vector<int>> ConvertStrToDBKey_IntArray(std::string_view text, char between) {
    return ConvertStrToDBKey_ListInt(text, between);
}

}  // namespace bellhop::StringUtils
