// Connection texts as libpq reads them: which name a server, how each is shown without its password,
// and the refusals of texts that cannot be read or of servers out of reach, which quote no password.
// None of these needs a server.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/data/connection_text.h"
#include "app/data/trf_database.h"
#include "app/terminal/temp_folder.h"
#include "tests/doubles/raised.h"

namespace trf {
namespace {

using kw::testing::Described;
using kw::testing::Raised;

// The options libpq reads from `text` that it does not hide, by key; {"unread", ""} when it cannot read it.
std::map<std::string, std::string> ShownOptions(const std::string& text) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(text.c_str(), &error);
  PQfreemem(error);
  if (!options) return {{"unread", ""}};
  std::map<std::string, std::string> shown;
  for (const PQconninfoOption* option = options; option->keyword; ++option) {
    if (option->val && option->dispchar[0] != '*') shown[option->keyword] = option->val;
  }
  PQconninfoFree(options);
  return shown;
}

// A server is a URI, key=value words libpq reads, or words that start with one of its keys; all else is a file.
TEST(ConnectionText, ServersAreTheTextsLibpqReadsOrMeantForIt) {
  const struct {
    const char* text;
    bool server;
  } rows[] = {
      {"trf.db", false},
      {"/var/lib/trf/trf.db", false},
      {"my months.db", false},
      {":memory:", false},
      {"", false},
      {"   ", false},
      {"a=b.db", false},       // "a" is no key of libpq's
      {"./host=x.db", false},  // a file whose name starts with a key, written with ./
      {"postgresql://h/db", true},
      {"postgres://h/db", true},
      {"host=/tmp dbname=trf", true},
      {"dbname=x.db", true},
      {"  host = h  dbname=trf", true},
      {"host=h password='unterminated", true},  // meant for a server; connecting refuses it
      {"postgresql://u:p%zz@h/db", true},       // the same for a URI
  };
  for (const auto& row : rows) EXPECT_EQ(IsServerLocation(row.text), row.server) << "[" << row.text << "]";
}

// A server's text is rebuilt in its own form without the password; a file stays as it was named.
TEST(ConnectionText, AServerIsShownInItsOwnFormWithoutItsPassword) {
  const struct {
    const char* text;
    const char* shown;
  } rows[] = {
      {"postgresql://maple:pw@db.example.org:5433/trf?sslmode=require",
       "postgresql://maple@db.example.org:5433/trf?sslmode=require"},
      {"postgresql:///postgres?host=/tmp/x&user=maple&password=pw", "postgresql://maple@/postgres?host=/tmp/x"},
      {"postgres://h/db?password=pw&application_name=desk%201", "postgres://h/db?application_name=desk%201"},
      {"postgresql://h/db?sslmode=require&password=pw&connect_timeout=3",
       "postgresql://h/db?connect_timeout=3&sslmode=require"},  // libpq's order
      {"postgresql://[::1]:5432/db", "postgresql://[::1]:5432/db"},
      {"postgresql://a%40b:x@h1,h2/db", "postgresql://a%40b@/db?host=h1,h2"},
      {"host=/tmp/x dbname=postgres user=maple password='p w\\'s'", "user=maple dbname=postgres host=/tmp/x"},
      {"host=h sslpassword=k dbname='my db'", "dbname='my db' host=h"},
      {"password=pw", "libpq's default server"},
      {"trf.db", "trf.db"},
      {"host=h password='unterminated", "a server connection text that cannot be read"},
      {"postgresql://u:p%zz@h/db", "a server URI that cannot be read"},
  };
  for (const auto& row : rows) EXPECT_EQ(ShownLocation(row.text), row.shown) << row.text;
}

// libpq reads the shown text as the text itself, less what it hides: nothing is lost or changed in the rebuilding.
TEST(ConnectionText, TheShownTextConnectsAsTheTextWithoutItsPassword) {
  for (const char* text : {
           "postgresql://maple:pw@db.example.org:5433/trf?sslmode=require&options=-csearch_path%3Ds1",
           "postgresql:///postgres?host=/tmp/x%20y&user=m%C3%A4ple&password=pw",
           "postgres://%2Fvar%2Frun/db?port=5433&password=pw",
           "postgresql://u@h1:5432,h2:5433/db?target_session_attrs=read-write",
           "postgresql://[fe80::1]/db?password=pw",
           R"(host=/tmp/x dbname='a b' user=maple password='p\\w' application_name='it\'s')",
           "service=trf sslmode=disable",
       }) {
    const std::string shown = ShownLocation(text);
    std::map<std::string, std::string> expected = ShownOptions(text);
    EXPECT_EQ(ShownOptions(shown), expected) << text << " shown as " << shown;
    EXPECT_EQ(shown.find("pw"), std::string::npos) << shown;
  }
}

// A text meant for a server that libpq cannot read is refused, quoting none of it, and creates no file.
TEST(ConnectionText, AnUnreadableServerTextIsRefusedWithoutBeingQuoted) {
  TempFolder folder;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());  // where a file named after the text would land
  const struct {
    const char* text;
    const char* sentence_starts;
  } rows[] = {
      {"host=/tmp user=maple password='s3cret", "The server's connection text cannot be read"},
      {"host=/tmp user=maple password s3cret", "The server's connection text cannot be read"},
      {"postgresql://maple:s3cret%zz@h/db", "The server's URI cannot be read"},
      {"postgresql://h/db?pasword=s3cret", "The server's URI cannot be read"},
  };
  for (const auto& row : rows) {
    const kw::Error refused = Raised([&] { (void)OpenTrfDatabase(row.text); });
    EXPECT_EQ(refused.Number(), kDatabaseError) << row.text;
    EXPECT_TRUE(SentenceOf(refused).starts_with(row.sentence_starts)) << SentenceOf(refused);
    EXPECT_EQ(Described(refused).find("s3cret"), std::string::npos) << Described(refused);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "a file was made for a server's text";
  std::filesystem::current_path(before);
}

// A server out of reach is said to be so in every form, shown without the password; libpq's words
// travel beside the sentence for the error journal, without it too.
TEST(ConnectionText, AServerOutOfReachIsSaidSoInEveryForm) {
  const struct {
    const char* text;
    const char* shown;
  } rows[] = {
      {"postgresql://maple:s3cret@/trf?host=/nonexistent-trf-socket",
       "postgresql://maple@/trf?host=/nonexistent-trf-socket"},
      {"postgresql:///trf?host=/nonexistent-trf-socket&password=s3cret&user=maple",
       "postgresql://maple@/trf?host=/nonexistent-trf-socket"},
      {"host=/nonexistent-trf-socket dbname=trf user=maple password='s3cret'",
       "user=maple dbname=trf host=/nonexistent-trf-socket"},
      {"postgresql://maple:s3cret@127.0.0.1:1/trf", "postgresql://maple@127.0.0.1:1/trf"},  // no one at the port
  };
  for (const auto& row : rows) {
    const kw::Error down = Raised([&] { (void)OpenTrfDatabase(row.text); });
    EXPECT_EQ(down.Number(), kServerUnreachableError) << row.text;
    EXPECT_EQ(SentenceOf(down), std::string("The database server at ") + row.shown +
                                    " could not be reached: start it, or name another database.");
    EXPECT_EQ(Described(down).find("s3cret"), std::string::npos) << Described(down);
    EXPECT_TRUE(down.Said().starts_with("PostgreSQL said (connect): ")) << "libpq's words, for the journal";
    EXPECT_EQ(down.Said().find("s3cret"), std::string::npos) << down.Said();
  }
}

}  // namespace
}  // namespace trf
