package Greeting is

   procedure Say_Hello (Name : in String);

end Greeting;
