/*
 * Registers the fields of two sheet assets and of their rows by name and member pointer, the rows
 * of each sheet being one list under the name "param"; a field left out here is not registered.
 */
#include "content/tables/ToolSheets.h"

#include "engine/scene/Reflect.h"

using engine::Type;

void Entity_EncryptKeyword_keyword::Param::Reflect(Type<Param>& type) {
    type.Field("label", &Param::label);
    type.Field("type", &Param::type);
    type.Field("value", &Param::value);
    type.Field("comment", &Param::comment);
}

void Entity_EncryptKeyword_keyword::Reflect(Type<Entity_EncryptKeyword_keyword>& type) {
    type.Field("param", &Entity_EncryptKeyword_keyword::param);
}

void Entity_MasteringFileList_Target::Param::Reflect(Type<Param>& type) {
    type.Field("FileName", &Param::FileName);
    type.Field("RomArchiveName", &Param::RomArchiveName);
}

void Entity_MasteringFileList_Target::Reflect(Type<Entity_MasteringFileList_Target>& type) {
    type.Field("param", &Entity_MasteringFileList_Target::param);
}
