<app_version>04.03.00</app_version>
<info_modified>2024/03/20 10:00:00</info_modified>
