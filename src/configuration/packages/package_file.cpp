/*
 * Converts packages and versions to and from the record format, in which objects refer to one
 * another by id. A package is a root object that points to a list, which points to an array of
 * entries. Writing and reading share one set of class layouts, and readers pick members by
 * position. The list also carries a count and a checksum, which are compared with what was read
 * before the entries are returned.
 */
#include "configuration/packages/package_file.h"

#include "configuration/packages/record_stream.h"
#include "core/ids/id_of_name.h"
#include "platform/base/bytes.h"
#include "platform/base/exception.h"

namespace Orvane::Configuration {
namespace {

using enum Records::MemberKind;

// Files on players' devices hold these names.
struct Classes {
    static const Classes& Get() {
        static const Classes classes;
        return classes;
    }

    // Names, kinds and order of the members are all part of the format: the reader compares whole
    // layouts, so a change to one makes existing files unreadable.
    Records::ClassLayout Id{"Orvane.ConfigId", {{"value", Int32}}};
    Records::ClassLayout EntryName{"Orvane.ConfigEntryName", {{"Name", String}}};
    Records::ClassLayout Config{
        "Orvane.ConfigData",
        {{"Id", Class, Id.Name}, {"Category", String}, {"EntryName", Class, EntryName.Name}, {"Data", Bytes}}};
    Records::ClassLayout List{"Orvane.ConfigDataList",
                              {{"_items", Class, "Orvane.ConfigData[]"}, {"_size", Int32}, {"_version", Int32}}};
    Records::ClassLayout Package{"Orvane.EmbeddedConfigurationLoader+EmbeddedConfigs", {{"data", Class, List.Name}}};
    Records::ClassLayout Version{"Orvane.EmbeddedConfigurationLoader+ConfigsVersion", {{"value", Int32}}};
};

// The change counter of the list may hold any number, and ours is a checksum. Without one, a changed byte inside an
// entry would pass for content, and a damaged copy would fail every start instead of being fetched again.
std::int32_t ChecksumOf(std::span<const ConfigData> configs) {
    // An empty package has the checksum 0.
    std::int32_t checksum = 0;
    for (const ConfigData& config : configs) {
        for (const std::int32_t part :
             {config.Id.Value, Core::HashOfName(config.Category), Core::HashOfName(config.EntryName.Name),
              Core::HashOfName(AsText(config.Data))}) {
            checksum = checksum * 31 + part;
        }
    }
    return checksum;
}

void WriteConfig(Records::Writer& writer, std::int32_t id, const ConfigData& config) {
    const Classes& classes = Classes::Get();
    // The bytes follow the entry as a record of their own, so their id is needed before that
    // record exists.
    const std::int32_t dataId = writer.NewId();
    writer.BeginObject(id, classes.Config);
    // The values below have to come in the order of the Config layout: Id, Category, EntryName,
    // Data. Id and EntryName are written in place, the data as a reference.
    writer.BeginObject(writer.NewId(), classes.Id);
    writer.Int32(config.Id.Value);
    writer.String(config.Category);
    writer.BeginObject(writer.NewId(), classes.EntryName);
    writer.String(config.EntryName.Name);
    writer.Reference(dataId);
    writer.ByteArray(dataId, config.Data);
}

ConfigData ReadConfig(const Records::Graph& graph, std::int32_t id) {
    const Classes& classes = Classes::Get();
    // Positions follow the Config layout, so members[3] is Data. A slot holds the number itself
    // for an Int32 member and the id of another record for the rest.
    const auto members = graph.Members(id, classes.Config);
    const auto data = graph.Bytes(members[3]);
    return {.Id = Core::ConfigId(graph.Members(members[0], classes.Id)[0]),
            .Category = std::string(graph.String(members[1])),
            .EntryName = {std::string(graph.String(graph.Members(members[2], classes.EntryName)[0]))},
            .Data = {data.begin(), data.end()}};
}

} // namespace

std::vector<std::uint8_t> SerializePackage(std::span<const ConfigData> configs) {
    const Classes& classes = Classes::Get();
    Records::Writer writer;
    // Ids are reserved ahead, because the root refers to the list, and the list to the array,
    // before either is written.
    const std::int32_t listId = writer.NewId();
    const std::int32_t arrayId = writer.NewId();

    writer.BeginObject(Records::Writer::RootId, classes.Package);
    writer.Reference(listId);

    writer.BeginObject(listId, classes.List);
    writer.Reference(arrayId);
    writer.Int32(static_cast<std::int32_t>(configs.size()));
    writer.Int32(ChecksumOf(configs));

    std::vector<std::int32_t> configIds;
    writer.BeginArray(arrayId, classes.Config.Name, configs.size());
    // The array consists of references alone: three entries give three references here, and the
    // three objects follow in the same order.
    while (configIds.size() < configs.size()) {
        writer.Reference(configIds.emplace_back(writer.NewId()));
    }
    for (std::size_t index = 0; index < configs.size(); ++index) {
        WriteConfig(writer, configIds[index], configs[index]);
    }
    return writer.Finish();
}

std::optional<std::vector<ConfigData>> DeserializePackage(std::span<const std::uint8_t> bytes) {
    const Classes& classes = Classes::Get();
    const Records::Graph graph(bytes);
    // The class name alone decides whether this is another kind of file. With the right name but
    // other members, the call to Members below throws.
    if (!graph.IsOfClass(graph.RootId(), classes.Package)) {
        return std::nullopt;
    }
    const auto list = graph.Members(graph.Members(graph.RootId(), classes.Package)[0], classes.List);
    const auto configIds = graph.Elements(list[0]);
    // The slots of the list are the array, the count and the checksum. Nulls at the end of the
    // array are not among its elements, so the count must match the entries proper.
    if (std::ssize(configIds) != list[1]) {
        throw FormatException("The package claims {0} entries but holds {1}", list[1], configIds.size());
    }

    std::vector<ConfigData> configs;
    std::size_t dataSize = 0;
    for (const std::int32_t id : configIds) {
        dataSize += configs.emplace_back(ReadConfig(graph, id)).Data.size();
        // Entries may refer to the same bytes, and each gets a copy. In a file of 1000 bytes, two
        // entries that share 600 come to 1200 and are refused, which keeps a small file from
        // growing without bound.
        if (dataSize > bytes.size()) {
            throw FormatException("The entries of the package hold more bytes than its file");
        }
    }
    // Compared last, as it covers the contents of the entries in their order.
    if (ChecksumOf(configs) != list[2]) {
        throw FormatException("The entries of the package are not those that were written");
    }
    return configs;
}

std::vector<std::uint8_t> SerializeVersion(std::int32_t version) {
    Records::Writer writer;
    // The whole file is one object with one number, so no other ids are needed.
    writer.BeginObject(Records::Writer::RootId, Classes::Get().Version);
    writer.Int32(version);
    return writer.Finish();
}

std::optional<std::int32_t> DeserializeVersion(std::span<const std::uint8_t> bytes) {
    const Records::Graph graph(bytes);
    if (!graph.IsOfClass(graph.RootId(), Classes::Get().Version)) {
        return std::nullopt;
    }
    // The single member is an Int32, whose slot holds the version itself.
    return graph.Members(graph.RootId(), Classes::Get().Version)[0];
}

} // namespace Orvane::Configuration
