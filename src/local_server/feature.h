#pragma once

#include <map>
#include <stdexcept>

#include "base/database.h"
#include "base/date_time.h"

// What a file of endpoints is written against. See entry.cpp for one.
namespace local_server {

// A request or a command that makes no sense. The request is answered with status 400 and changes nothing.
class Refusal : public std::runtime_error {
    using runtime_error::runtime_error;
};

// The server's state, and its clock.
class State {
public:
    State(base::Database& database, base::DateTime machine_time) : db(database), machine_time_(machine_time) {}

    base::DateTime now() const;
    // The clock runs on from the date given.
    void set_now(base::DateTime date);

    // Single values that the operator sets.
    std::string option(const std::string& name, std::string fallback = {}) const;
    void set_option(const std::string& name, const std::string& value);

    base::Database& db;

private:
    base::DateTime machine_time_;
};

// One request's query. Asking for a parameter that is missing, or is not what it should be, throws a Refusal.
class Query {
public:
    explicit Query(std::string_view query);

    bool has(const std::string& name) const { return escaped_.contains(name); }
    std::string text(const std::string& name) const;
    // For a form-escaped value, in which "+" is a blank.
    std::string form_text(const std::string& name) const;
    std::int64_t number(const std::string& name) const;
    // The player's nickname.
    std::string id() const;

    // Whether `Key` is the digest of that text.
    bool key_is(const std::string& digested, const std::string& key_name = "Key") const;
    // Refuses unless `Key` is the digest of the id followed by that parameter.
    void check_key(const std::string& parameter) const;

    // All parameters, unescaped.
    std::map<std::string, std::string> all() const;

private:
    const std::string& escaped(const std::string& name) const;

    std::map<std::string, std::string> escaped_;
};

struct Endpoint {
    std::string path;
    // Runs in a transaction of its own, and returns the reply.
    std::function<std::string(State&, const Query&)> answer;
};

// Something that the operator does: quorvel-server NAME ARGUMENTS…
struct Command {
    std::string name;
    std::string arguments;  // for the help; one in [brackets] may be left out
    std::string summary;
    // Returns what to print.
    std::function<std::string(State&, const std::vector<std::string>&)> run;
};

struct Feature {
    std::string schema;  // CREATE TABLE IF NOT EXISTS …
    std::vector<Endpoint> endpoints;
    std::vector<Command> commands;
    // Runs at every start once all tables exist, to put in what the server begins with.
    std::function<void(State&)> seed;
    // Sees every request that any feature has accepted, in the same transaction.
    std::function<void(State&, std::string_view path, const Query&)> overhear;
};

// A constant of this type in a file makes its feature part of the server.
struct Registration {
    explicit Registration(Feature feature);
};

const std::vector<Feature>& features();

}  // namespace local_server
