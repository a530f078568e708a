#pragma once
// Reads the records of a STEP exchange file the way a receiving program
// does, so that a test can check what another program would show (a
// product's name, the header's fields) rather than how the text is wrapped.
#include <regex>
#include <string>
#include <vector>

namespace steptest {

// One record of an exchange file ("#7 = PRODUCT(...)" or "FILE_NAME(...)"):
// its type and its top-level parameters as written, strings still quoted.
struct StepRecord {
    std::string type;
    std::vector<std::string> parameters;
};

// Line breaks, and spaces outside strings, carry no meaning; a quote is
// doubled inside a string; ';' ends a record only outside a string.
inline std::vector<StepRecord> ReadStepRecords(const std::string& text) {
    std::vector<std::string> statements(1);
    bool inString = false;
    for (char c : text) {
        if (c == '\n' || c == '\r' || (c == ' ' && !inString))
            continue;
        if (c == '\'')
            inString = !inString;  // a doubled quote leaves and re-enters at once
        if (c == ';' && !inString)
            statements.emplace_back();
        else
            statements.back() += c;
    }
    std::vector<StepRecord> records;
    for (const std::string& statement : statements) {
        const std::size_t open = statement.find('(');
        if (open == std::string::npos || statement.back() != ')')
            continue;
        std::string head = statement.substr(0, open);
        const std::size_t equals = head.find('=');
        if (equals != std::string::npos)
            head = head.substr(equals + 1);
        StepRecord record{head, {std::string()}};
        int depth = 0;
        inString = false;
        for (std::size_t i = open + 1; i + 1 < statement.size(); ++i) {
            const char c = statement[i];
            if (c == '\'')
                inString = !inString;
            if (!inString && (c == '(' || c == ')'))
                depth += c == '(' ? 1 : -1;
            if (c == ',' && !inString && depth == 0)
                record.parameters.emplace_back();
            else
                record.parameters.back() += c;
        }
        records.push_back(record);
    }
    return records;
}

inline std::vector<StepRecord> RecordsOfType(const std::vector<StepRecord>& records, const std::string& type) {
    std::vector<StepRecord> found;
    for (const StepRecord& record : records)
        if (record.type == type)
            found.push_back(record);
    return found;
}

// A quoted STEP string (a list of one) as text.
inline std::string Unquoted(std::string parameter) {
    if (parameter.size() >= 2 && parameter.front() == '(' && parameter.back() == ')')
        parameter = parameter.substr(1, parameter.size() - 2);
    if (parameter.size() < 2 || parameter.front() != '\'' || parameter.back() != '\'')
        return "<not a string: " + parameter + ">";
    return std::regex_replace(parameter.substr(1, parameter.size() - 2), std::regex("''"), "'");
}

}  // namespace steptest
