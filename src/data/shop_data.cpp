#include "data/shop_data.h"

OriginShopData::OriginShopData(const ShopData& row)
    : id(row.id),
      name(row.name),
      shop_type(static_cast<int32_t>(row.shopType)),
      group_name(row.groupName),
      section_name(row.sectionName),
      sort(row.sort),
      package_type(static_cast<int32_t>(row.packageType)),
      package_type_value(row.packageTypeValue),
      open(row.open ? 1 : 0),
      grade(static_cast<int32_t>(row.grade)),
      price_type(static_cast<int32_t>(row.priceType)),
      price_value(row.priceValue),
      img(row.img),
      img_scale(row.imgScale),
      img_other(row.imgOther),
      limit_type(static_cast<int32_t>(row.limitType)),
      limit_count(row.limitCount),
      rate(row.rate),
      post(row.post),
      several(row.serveral ? 1 : 0),
      drop_id(row.dropId),
      tooltip_name(row.tooltipName) {}

void OriginShopData::FillData(ShopData& row) const {
  row.id = id;
  row.name = name;
  row.shopType = static_cast<ShopType>(shop_type);
  row.groupName = group_name;
  row.sectionName = section_name;
  row.sort = sort;
  row.packageType = static_cast<ShopPackageType>(package_type);
  row.packageTypeValue = package_type_value;
  row.open = open == 1;
  row.grade = static_cast<ItemGrade>(grade);
  row.priceType = static_cast<GoodsType>(price_type);
  row.priceValue = price_value;
  row.img = img;
  row.imgScale = img_scale;
  row.imgOther = img_other;
  row.limitType = static_cast<ShopRestrictionType>(limit_type);
  row.limitCount = limit_count;
  row.rate = rate;
  row.post = post;
  row.serveral = several == 1;
  row.dropId = drop_id;
  row.tooltipName = tooltip_name;
}

std::shared_ptr<ShopData> OriginShopData::ToData() const {
  auto row = std::make_shared<ShopData>();
  FillData(*row);
  return row;
}

std::string OriginShopData::GetDataCheckString(ShopData& row) const {
  OriginShopData written(row);
  return platform::ToAssetJson(written).dump();
}
