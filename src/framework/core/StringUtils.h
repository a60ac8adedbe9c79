#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Conversions of the compact lists in tables and saves. An empty text gives an empty result; so does a malformed
/// one, after an error in the log.
namespace bellhop::StringUtils {

std::vector<int> ConvertStrToIntArray(std::string_view text, char separator = ',');
std::vector<int> ConvertStrToIntList(std::string_view text, char separator = ',');
std::vector<float> ConvertStrToFloatArray(std::string_view text, char separator = ',');
std::string ConvertIntListToStr(std::span<const int> list, char separator = ',');

/// Pairs of key and value, as in "1,10|2,20".
std::map<int, int> ConvertStrToDicInt_Int(std::string_view text, char between, char inside = ',');
std::map<int, float> ConvertStrToDicInt_Float(std::string_view text, char between, char inside = ',');

/// Records of comma-separated numbers, as in "1,2|3", by position.
std::vector<std::vector<int>> ConvertStrToDBKey_ListInt(std::string_view text, char between);
std::vector<std::vector<int>> ConvertStrToDBKey_IntArray(std::string_view text, char between);

}  // namespace bellhop::StringUtils
