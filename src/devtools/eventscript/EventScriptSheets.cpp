#include "devtools/eventscript/EventScriptSheets.h"

#include "engine/scene/Reflect.h"

using engine::Type;

void Entity_EventScriptCharaParam::Param::Reflect(Type<Param>& type) {
    type.Field("id", &Param::id);
    type.Field("name", &Param::name);
    type.Field("develop_code", &Param::develop_code);
}

void Entity_EventScriptCharaParam::Reflect(Type<Entity_EventScriptCharaParam>& type) {
    type.Field("param", &Entity_EventScriptCharaParam::param);
}

void Entity_EventScriptCharaPoseParam::Param::Reflect(Type<Param>& type) {
    type.Field("id", &Param::id);
    type.Field("name", &Param::name);
    type.Field("develop_code", &Param::develop_code);
}

void Entity_EventScriptCharaPoseParam::Reflect(Type<Entity_EventScriptCharaPoseParam>& type) {
    type.Field("param", &Entity_EventScriptCharaPoseParam::param);
}

void Entity_EventScriptCharaPoseTexParam::Param::Reflect(Type<Param>& type) {
    type.Field("id", &Param::id);
    type.Field("name", &Param::name);
    type.Field("develop_code", &Param::develop_code);
    type.Field("eventScriptChara", &Param::eventScriptChara);
    type.Field("eventScriptCharaPose", &Param::eventScriptCharaPose);
    type.Field("path", &Param::path);
}

void Entity_EventScriptCharaPoseTexParam::Reflect(Type<Entity_EventScriptCharaPoseTexParam>& type) {
    type.Field("param", &Entity_EventScriptCharaPoseTexParam::param);
}

void Entity_EventScriptCharaAnimeParam::Param::Reflect(Type<Param>& type) {
    type.Field("id", &Param::id);
    type.Field("name", &Param::name);
    type.Field("develop_code", &Param::develop_code);
    type.Field("state_name", &Param::state_name);
}

void Entity_EventScriptCharaAnimeParam::Reflect(Type<Entity_EventScriptCharaAnimeParam>& type) {
    type.Field("param", &Entity_EventScriptCharaAnimeParam::param);
}

void Entity_EventScriptEmotionParam::Param::Reflect(Type<Param>& type) {
    type.Field("id", &Param::id);
    type.Field("name", &Param::name);
    type.Field("develop_code", &Param::develop_code);
    type.Field("path", &Param::path);
}

void Entity_EventScriptEmotionParam::Reflect(Type<Entity_EventScriptEmotionParam>& type) {
    type.Field("param", &Entity_EventScriptEmotionParam::param);
}

void Entity_EventScriptIllustParam::Param::Reflect(Type<Param>& type) {
    type.Field("id", &Param::id);
    type.Field("name", &Param::name);
    type.Field("develop_code", &Param::develop_code);
    type.Field("path", &Param::path);
}

void Entity_EventScriptIllustParam::Reflect(Type<Entity_EventScriptIllustParam>& type) {
    type.Field("param", &Entity_EventScriptIllustParam::param);
}

void Entity_EventScriptMessageActionParam::Param::Reflect(Type<Param>& type) {
    type.Field("id", &Param::id);
    type.Field("name", &Param::name);
    type.Field("develop_code", &Param::develop_code);
}

void Entity_EventScriptMessageActionParam::Reflect(Type<Entity_EventScriptMessageActionParam>& type) {
    type.Field("param", &Entity_EventScriptMessageActionParam::param);
}

void Entity_EventScriptMessageAnimeParam::Param::Reflect(Type<Param>& type) {
    type.Field("id", &Param::id);
    type.Field("name", &Param::name);
    type.Field("develop_code", &Param::develop_code);
    type.Field("state_name", &Param::state_name);
}

void Entity_EventScriptMessageAnimeParam::Reflect(Type<Entity_EventScriptMessageAnimeParam>& type) {
    type.Field("param", &Entity_EventScriptMessageAnimeParam::param);
}

void Entity_EventScriptMessageBalloonParam::Param::Reflect(Type<Param>& type) {
    type.Field("id", &Param::id);
    type.Field("name", &Param::name);
    type.Field("develop_code", &Param::develop_code);
    type.Field("path", &Param::path);
}

void Entity_EventScriptMessageBalloonParam::Reflect(Type<Entity_EventScriptMessageBalloonParam>& type) {
    type.Field("param", &Entity_EventScriptMessageBalloonParam::param);
}

void Entity_BommoMode::Param::Reflect(Type<Param>& type) {
    type.Field("ModeNo", &Param::ModeNo);
    type.Field("LED18", &Param::LED18);
    type.Field("LED19", &Param::LED19);
    type.Field("LED20", &Param::LED20);
    type.Field("LED21", &Param::LED21);
    type.Field("LED22", &Param::LED22);
    type.Field("LED23", &Param::LED23);
    type.Field("LED24", &Param::LED24);
    type.Field("LED25", &Param::LED25);
    type.Field("Contents", &Param::Contents);
}

void Entity_BommoMode::Reflect(Type<Entity_BommoMode>& type) {
    type.Field("param", &Entity_BommoMode::param);
}
